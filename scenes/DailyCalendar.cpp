/*
 * Lays out four day cards and a wallet in the given panel and connects them to a calendar
 * component on a separate object. The calendar is created first, because each card writes its
 * widgets into the calendar's fields and its buttons call back into it. `addDay` does this for one
 * card, with `DayWidgets` telling it which fields to fill.
 */
#include "scenes/DailyCalendar.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/media/AudioSource.h"
#include "frontend/rewards/DailyRewardSystem.h"
#include "frontend/widgets/InGameCashMonitor.h"
#include "scenes/WindowsWidgets.h"

namespace scenes {
namespace {
using namespace widgets;

constexpr glm::vec2 kCard{280.f, 400.f};
constexpr float kCardSpacing = 300.f;
constexpr float kClaimSoundSeconds = 1.2f;

// Addresses of the calendar's own reference fields for one day, written by `addDay`. `timerText`
// is null for a day without a countdown; the others are written unchecked and must be valid.
struct DayWidgets {
    engine::Ref<engine::Object>* get;
    engine::Ref<engine::Object>* done;
    engine::Ref<engine::Button>* video;
    engine::Ref<engine::Text>* rewardText;
    engine::Ref<engine::Text>* timerText;
};

void addDay(engine::Object& panel, DailyRewardSystem& calendar, int day, const DayWidgets& fields) {
    const std::string n = std::to_string(day);
    // Centres the four cards: days 1 to 4 land at -450, -150, 150 and 450. With cards 280 wide, 20
    // stays free between neighbours.
    const float x = (static_cast<float>(day) - 2.5f) * kCardSpacing;
    engine::Object& card = widgets::panel(panel, "Day" + n, {x, -30.f}, kCard, {0.12f, 0.12f, 0.25f, 0.95f});
    text(card, "Text_Day" + n, "DAY " + n, {0.f, 160.f}, 34);
    engine::Text& reward = text(card, "day" + n + "RewardText", "", {0.f, 90.f}, 20);
    reward.object().getComponent<engine::RectTransform>()->setSizeDelta({kCard.x - 20.f, 50.f});
    *fields.rewardText = &reward;

    engine::Object& get = button(card, "day" + n + "Get", "CLAIM", {0.f, -40.f}, {220.f, 70.f});
    // The day is copied but the calendar is held by reference, so it must outlive the card's
    // buttons.
    onClick(get, [&calendar, day] { calendar.GetBonus(day); });
    *fields.get = &get;
    engine::Object& video = button(card, "day" + n + "Double", "x2 VIDEO", {0.f, -130.f}, {220.f, 70.f});
    onClick(video, [&calendar, day] { calendar.OnClickDoubleBonus(day); });
    *fields.video = video.getComponent<engine::Button>();

    engine::Text& done = text(card, "done" + n, "CLAIMED", {0.f, -80.f}, 30);
    done.setColor({0.4f, 1.f, 0.4f, 1.f});
    *fields.done = &done.object();
    done.object().setActive(false);

    // The countdown has the claim button's place and size, so the two must not show together. Day
    // 1 skips this block and keeps both its buttons active from the start.
    if (fields.timerText) {
        engine::Object& countdown = group(card, "day" + n + "Countdown", {0.f, -40.f}, {220.f, 70.f});
        text(countdown, "Text_Day" + n + "Opens", "OPENS IN", {0.f, 20.f}, 18);
        *fields.timerText = &text(countdown, "day" + n + "TimerText", "", {0.f, -15.f}, 26);
        // Until the calendar starts, a later day is neither ready nor claimed.
        get.setActive(false);
        video.setActive(false);
    }
}
}  // namespace

void addDailyCalendar(engine::Object& panel, engine::Object& host) {
    engine::Object& owner = host.createChild("DailyRewardSystem");
    auto& sound = owner.addComponent<engine::AudioSource>();
    sound.setPlayOnAwake(false);
    DailyRewardSystem& calendar = owner.addComponent<DailyRewardSystem>();
    calendar.getSound = engine::AudioClip{"DailyRewardClaim", kClaimSoundSeconds};

    // The braces fill `DayWidgets` by position. Claim button and claimed marker have the same
    // pointer type, so swapping them would still compile.
    addDay(panel, calendar, 1, {&calendar.day1Get, &calendar.done1, &calendar.day1Double, &calendar.day1RewardText, nullptr});
    addDay(panel, calendar, 2,
           {&calendar.day2Get, &calendar.done2, &calendar.day2Double, &calendar.day2RewardText, &calendar.day2TimerText});
    addDay(panel, calendar, 3,
           {&calendar.day3Get, &calendar.done3, &calendar.day3Double, &calendar.day3RewardText, &calendar.day3TimerText});
    addDay(panel, calendar, 4,
           {&calendar.day4Get, &calendar.done4, &calendar.day4Double, &calendar.day4RewardText, &calendar.day4TimerText});

    engine::Object& wallet = group(panel, "Wallet", {0.f, 240.f}, {320.f, 60.f});
    image(wallet, "Image_CalendarCoin", "Coin", {-110.f, 0.f}, {44.f, 44.f}).setRaycastTarget(false);
    engine::Text& coins = text(wallet, "Text_Coins", "0", {20.f, 0.f}, 30);
    coins.object().getComponent<engine::RectTransform>()->setSizeDelta({200.f, 50.f});
    wallet.addComponent<InGameCashMonitor>()._coinNumTxt = &coins;
}

}  // namespace scenes
