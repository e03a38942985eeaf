/*
 * Runs a four-day reward calendar whose state lives in the key-value store: a claimed flag for
 * each day and an unlock time for days 2 to 4. onCreate fills in or resets that state, and onStart
 * shows the claimed days and starts BonusTimeCounter, which counts down the waiting days and
 * unlocks those that are due. Plain and doubled bonuses both end in claim, the doubled one after a
 * completed reward video. The static day times mirror the store, so GetDaysTime must run after the
 * stored times change.
 */
#include "frontend/rewards/DailyRewardSystem.h"

#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/core/Statics.h"
#include "engine/media/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/save/ArchiveData.h"
#include "framework/save/MoneyMath.h"
#include "frontend/widgets/SaveStore.h"
#include "platform/Callback.h"
#include "platform/DateText.h"
#include "platform/Platform.h"
#include "services/ads/AdSourcesManager.h"

namespace {
const engine::StaticReset resetDailyRewardSystem{[] {
    DailyRewardSystem::Instance.reset();
    DailyRewardSystem::currentTime = {};
    DailyRewardSystem::day2Time = DailyRewardSystem::day3Time = DailyRewardSystem::day4Time = std::nullopt;
    DailyRewardSystem::day2TimeSpan = DailyRewardSystem::day3TimeSpan = DailyRewardSystem::day4TimeSpan = {};
}};

// Day n's coins for a claim; a video pays twice the tickets and the coins.
constexpr std::array<int, 4> kCoins{1000, 2000, 4000, 6000};
constexpr const char* kLastPlayed = "lastPlayed";

engine::KeyValueStore& store() { return engine::App::current().store(); }

std::string bonusKey(int day) { return "Day" + std::to_string(day) + "Bonus"; }
std::string timeKey(int day) { return "day" + std::to_string(day) + "Time"; }
// The flag is text, and a missing key or any value other than "true" counts as unclaimed.
bool claimed(int day) { return store().getString(bonusKey(day), "false") == "true"; }

// Day 1 taken once gives 1 TICKET, 1000 COINS; day 3 doubled gives 6 TICKETS, 8000 COINS.
std::string rewardText(int day, int times) {
    const int tickets = day * times;
    std::string text = " ";
    text.append(std::to_string(tickets));
    text.append(tickets == 1 ? " TICKET, " : " TICKETS, ");
    text.append(std::to_string(kCoins[static_cast<std::size_t>(day - 1)] * times));
    text.append(" COINS");
    return text;
}

std::optional<platform::LocalTime> storedTime(const std::string& key) {
    if (!store().hasKey(key)) return std::nullopt;
    return platform::parseDateTime(store().getString(key, ""));
}

void setActive(const engine::Ref<engine::Object>& o, bool active) {
    if (o) o->setActive(active);
}
void setActive(const engine::Ref<engine::Button>& b, bool active) {
    if (b) b->object().setActive(active);
}
void hideCountdown(const engine::Ref<engine::Text>& timer) {
    if (timer && timer->object().parent()) timer->object().parent()->setActive(false);
}
bool videoReady() { return AdSourcesManager::instance && AdSourcesManager::instance->IsRewardVideoReady(); }
}  // namespace

// Gathers each day's widgets and state as pointers to the members, so loops can treat the days
// alike and their writes reach the members. Day 1 has no waiting time and therefore null pointers
// from timerText on, which callers must rule out before following them. The first four pointers
// are set for all days, though the references behind them may be empty.
std::array<DailyRewardSystem::Day, 4> DailyRewardSystem::days() {
    return {{
        {&day1Get, &done1, &day1Double, &day1RewardText, nullptr, nullptr, nullptr, nullptr, nullptr},
        {&day2Get, &done2, &day2Double, &day2RewardText, &day2TimerText, &isReward2Collected, &isReward2Ready, &day2Time,
         &day2TimeSpan},
        {&day3Get, &done3, &day3Double, &day3RewardText, &day3TimerText, &isReward3Collected, &isReward3Ready, &day3Time,
         &day3TimeSpan},
        {&day4Get, &done4, &day4Double, &day4RewardText, &day4TimerText, &isReward4Collected, &isReward4Ready, &day4Time,
         &day4TimeSpan},
    }};
}

void DailyRewardSystem::onCreate() {
    Instance = this;
    doubleBonusNum = -1;
    const platform::LocalTime now = platform::now();
    currentTime = now;
    if (store().hasKey(kLastPlayed)) {
        // A date that does not read back counts as a long absence.
        const auto last = storedTime(kLastPlayed);
        // The date is rewritten at each creation, so the absence is measured from the last time
        // the calendar was created, not from the last claim.
        if (!last || platform::TimeSpan::between(*last, now).totalHours() > kAbsenceHours) ResetDailyBonus(true);
        store().setString(kLastPlayed, platform::formatDateTime(now));
    } else {
        store().setString(kLastPlayed, platform::formatDateTime(now));
        SaveStore();
    }
    if (!store().hasKey(bonusKey(1))) store().setString(bonusKey(1), "false");
    for (int day = 2; day <= 4; ++day) {
        if (store().hasKey(bonusKey(day))) continue;
        store().setString(bonusKey(day), "false");
        // Day n opens n - 1 days from now: day 2 after one day, day 4 after three.
        store().setString(timeKey(day), platform::formatDateTime(platform::addDays(now, day - 1)));
    }
    SaveStore();
    // countDown returns early for a time that cannot be read, so such a day would never unlock;
    // the whole calendar starts over instead. One reset rewrites all three times, hence the break.
    for (int day = 2; day <= 4; ++day)
        if (!storedTime(timeKey(day))) {
            ResetDailyBonus(true);
            break;
        }
    ResetDailyBonus(false);
}

void DailyRewardSystem::onDestroy() { engine::clearIfSelf(Instance, this); }

void DailyRewardSystem::ResetDailyBonus(bool forceReset) {
    int day = 1;
    for (const Day& each : days()) {
        if (*each.rewardText) (*each.rewardText)->setText(rewardText(day, 1));
        ++day;
    }
    // The texts above are refreshed on every call, but the calendar restarts only when forced or
    // when all four days are claimed. The unforced call at the end of onCreate thus begins a new
    // round after a finished one.
    if (!forceReset && !(claimed(1) && claimed(2) && claimed(3) && claimed(4))) return;
    const platform::LocalTime now = platform::now();
    currentTime = now;
    for (int d = 1; d <= 4; ++d) store().setString(bonusKey(d), "false");
    for (int d = 2; d <= 4; ++d) store().setString(timeKey(d), platform::formatDateTime(platform::addDays(now, d - 1)));
    SaveStore();
    // The static times must follow the store here, or the counter would go on using the old ones.
    GetDaysTime();
    for (const Day& each : days()) {
        if (!each.collected) continue;
        *each.collected = false;
        setActive(*each.done, false);
    }
}

void DailyRewardSystem::GetDaysTime() {
    day2Time = storedTime(timeKey(2));
    day3Time = storedTime(timeKey(3));
    day4Time = storedTime(timeKey(4));
}

void DailyRewardSystem::onStart() {
    int day = 1;
    for (const Day& each : days()) {
        const bool isClaimed = claimed(day);
        // Day 1 needs no waiting, so its buttons are set either way. An unclaimed later day is
        // left as it is until countDown unlocks it.
        if (day == 1) {
            showClaimed(each, isClaimed);
        } else if (isClaimed) {
            showClaimed(each, true);
            *each.collected = true;
            hideCountdown(*each.timerText);
        }
        ++day;
    }
    // The counter reads these times, so they are loaded before it starts.
    GetDaysTime();
    startRoutine(BonusTimeCounter(), "BonusTimeCounter");
    _audioSource = getComponent<engine::AudioSource>();
}

void DailyRewardSystem::showClaimed(const Day& day, bool isClaimed) {
    setActive(*day.done, isClaimed);
    setActive(*day.get, !isClaimed);
    setActive(*day.video, !isClaimed);
}

engine::Routine DailyRewardSystem::BonusTimeCounter() {
    for (;;) {
        const platform::LocalTime now = platform::now();
        currentTime = now;
        // Collected and already unlocked days are passed over, so countDown stops touching a day's
        // buttons once it has opened.
        for (const Day& each : days())
            if (each.collected && !*each.collected && !*each.ready) countDown(each, now);
        co_await wait(1.f);
        co_await nextFrame();
    }
}

void DailyRewardSystem::countDown(const Day& day, platform::LocalTime now) {
    if (!*day.time) return;  // a time that did not read back shows no countdown
    const platform::TimeSpan span = platform::TimeSpan::between(now, **day.time);
    *day.span = span;
    // The hours are the total and the parts are not padded: 2 days, 3 hours, 5 minutes and 7
    // seconds show as 51:5:7.
    if (*day.timerText)
        (*day.timerText)
            ->setText(std::to_string(static_cast<long long>(span.totalHours())) + ":" + std::to_string(span.minutes()) +
                      ":" + std::to_string(span.seconds()));
    // A time already past gives a negative span, so a day that fell due while the game was closed
    // opens on the first pass.
    if (span.totalMilliseconds() / 1000 > 0) return;
    setActive(*day.done, false);
    setActive(*day.get, true);
    setActive(*day.video, true);
    *day.ready = true;
    hideCountdown(*day.timerText);
}

void DailyRewardSystem::onFrame() {
    const bool ready = videoReady();
    for (const Day& each : days())
        if (*each.video) (*each.video)->setInteractable(ready);
}

bool DailyRewardSystem::HasDailyReward() {
    if (!claimed(1)) return true;
    // Later days are judged by their claim button, which countDown switches on and showClaimed
    // switches off.
    for (const engine::Ref<engine::Object>* claim : {&day2Get, &day3Get, &day4Get})
        if (*claim && (*claim)->activeSelf()) return true;
    return false;
}

void DailyRewardSystem::GetBonus(int day) { claim(day, 1); }

void DailyRewardSystem::GetDoubleBonus(int day) { claim(day, 2); }

void DailyRewardSystem::claim(int day, int times) {
    // The stored flag guards against paying twice: once a day is claimed, neither the plain nor
    // the doubled bonus does anything more.
    if (day < 1 || day > 4 || claimed(day)) return;
    const Day each = days()[static_cast<std::size_t>(day - 1)];
    if (times > 1 && *each.rewardText) (*each.rewardText)->setText(rewardText(day, times));
    if (each.collected) *each.collected = true;
    store().setString(bonusKey(day), "true");
    // The sum is made in long long and then clamped, so a count near the int limit does not
    // overflow in the addition.
    store().setInt("Tickets", money_math::clamped(static_cast<long long>(store().getInt("Tickets", 0)) + day * times));
    SaveStore();
    // The negative amount turns spending into a payment: day 2 doubled passes -4000.
    ArchiveData::GetInstance().UseMoney(-kCoins[static_cast<std::size_t>(day - 1)] * times);
    showClaimed(each, true);
    PlaySound();
}

void DailyRewardSystem::OnClickDoubleBonus(int day) {
    // This check also ensures that the manager exists for the call below.
    if (!videoReady()) return;
    // The callback reports only whether the video was completed, so the day is remembered here.
    doubleBonusNum = day;
    AdSourcesManager::instance->ShowRewardVedio(platform::whileAlive(
        engine::Ref<DailyRewardSystem>(this),
        [](DailyRewardSystem& calendar, bool completed) { calendar.OnRewardVideoComplete(completed); }));
}

void DailyRewardSystem::OnRewardVideoComplete(bool completed) {
    if (completed && doubleBonusNum >= 1 && doubleBonusNum <= 4) GetDoubleBonus(doubleBonusNum);
    // Cleared after either result, so a repeated callback finds -1 and pays nothing.
    doubleBonusNum = -1;
}

void DailyRewardSystem::PlaySound() {
    if (_audioSource) _audioSource->playOneShot(getSound);
}
