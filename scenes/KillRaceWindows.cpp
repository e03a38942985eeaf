/*
 * Builds the kill race's result window and a small badge for a race prize. addRaceResultWindow
 * hangs two pages and a close button on one panel and stores the parts in the given
 * KillRaceResult, which the buttons call back; racePrizeBadge returns a separate tree with its own
 * RacePrizeManager. Parts made in loops are appended to the component's vectors, so an index means
 * the same place or prize across them. The code sets up the hidden starting state and leaves
 * showing the parts to the components.
 */
#include "scenes/KillRaceWindows.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/media/Animation.h"
#include "ride/killrace/KillRaceResult.h"
#include "ride/killrace/RacePrizeManager.h"
#include "scenes/WindowsWidgets.h"

namespace scenes {
namespace {
using namespace widgets;

// The order is a shared index: entry 0 goes with firstAnim and is also entry 0 of bigPrizes,
// bigPrizesTimeTxt and prizeImgs. Each string serves as sprite name and as part of object names.
// The captions below have to keep the same order.
constexpr const char* kPrizeGuns[] = {"missilePurchased", "sniperRifflePurchased", "hybridGunPurchased"};
constexpr const char* kPrizeCaptions[] = {"Missile launcher", "Sniper rifle", "Hybrid gun"};

engine::Animation& highlight(engine::Object& o, const char* clip, float length) {
    auto& animation = o.addComponent<engine::Animation>();
    animation.setPlayAutomatically(false);
    engine::AnimationClip c;
    c.name = clip;
    c.length = length;
    c.wrapMode = engine::WrapMode::Loop;
    animation.addClip(c);
    // The default names the clip just added. With automatic play off it waits until it is started,
    // and then loops.
    animation.setDefaultClip(clip);
    return animation;
}

engine::Button* buttonOf(engine::Object& o) { return o.getComponent<engine::Button>(); }

void places(engine::Object& page, KillRaceResult& race, int count) {
    for (int i = 0; i < count; ++i) {
        const std::string n = std::to_string(i + 1);
        // Places run from -440 in steps of 220, so five are centred and end at 440. A sixth would
        // sit at 660, beyond the page's half width of 600; a count of 0 makes none.
        const float x = -440.f + 220.f * static_cast<float>(i);
        text(page, "Text_Place" + n, "#" + n, {x, 170.f}, 26).object().getComponent<engine::RectTransform>()->setSizeDelta(
            {120.f, 40.f});
        engine::Image& head = image(page, "resultPlayersHead" + n, "Unknown", {x, 80.f}, {120.f, 120.f});
        head.setRaycastTarget(false);
        race.resultPlayersHead.emplace_back(&head);
        race.resultPlayerAnimation.emplace_back(&highlight(head.object(), "cheer", 1.f));
        // The label hangs on the head picture, so it hides along with it. Each round adds one
        // entry to all three vectors, which makes index i the place i + 1.
        engine::Text& you = text(head.object(), "resultYouLabel" + n, "YOU", {0.f, -80.f}, 26);
        you.object().getComponent<engine::RectTransform>()->setSizeDelta({120.f, 40.f});
        you.object().setActive(false);
        race.resultYouLabel.emplace_back(&you.object());
    }
}

void standingsPage(engine::Object& window, KillRaceResult& race, int count) {
    engine::Object& page = group(window, "resultPanel", {0.f, 0.f}, {1200.f, 600.f});
    text(page, "Text_RaceTitle", "KILL RACE", {0.f, 260.f}, 40);
    places(page, race, count);
    race.raceResultText = &text(page, "raceResultText", "", {0.f, -40.f}, 26);
    race.raceResultText->object().getComponent<engine::RectTransform>()->setSizeDelta({1000.f, 80.f});
    engine::Animation* anims[3] = {};
    for (int i = 0; i < 3; ++i) {
        engine::Image& prize = image(page, std::string("prize_") + kPrizeGuns[i], kPrizeGuns[i],
                                     {-300.f + 300.f * static_cast<float>(i), -130.f}, {200.f, 70.f});
        prize.setRaycastTarget(false);
        text(prize.object(), "Label", kPrizeCaptions[i], {0.f, 0.f}, 20).object().getComponent<engine::RectTransform>()->setSizeDelta(
            {200.f, 40.f});
        anims[i] = &highlight(prize.object(), "highlight", 0.8f);
    }
    race.firstAnim = anims[0];
    race.secondAnim = anims[1];
    race.thirdAnim = anims[2];
    engine::Object& get = button(page, "getPrizeBtn", "Get prize", {-300.f, -230.f}, {240.f, 80.f});
    // This button and soCloseBtn share one spot, so they are of use only one at a time.
    engine::Object& upgrade = button(page, "upgradePrizeBtn", "Video: better prize", {0.f, -230.f}, {280.f, 80.f});
    engine::Object& soClose = button(page, "soCloseBtn", "Video: save the race", {0.f, -230.f}, {280.f, 80.f});
    // The closures hold race by reference, so it has to outlive the window's buttons.
    onClick(get, [&race] { race.OnClickGetPrizeBtn(); });
    onClick(upgrade, [&race] { race.OnClickUpgradePrizeBtn(); });
    onClick(soClose, [&race] { race.OnClickSoCloseBtn(); });
    race.getPrizeBtn = buttonOf(get);
    race.upgradePrizeBtn = buttonOf(upgrade);
    race.soCloseBtn = buttonOf(soClose);
    race.resultPanel = &page;
}

void prizePage(engine::Object& window, KillRaceResult& race) {
    engine::Object& page = group(window, "prizePanel", {0.f, 0.f}, {1200.f, 600.f});
    text(page, "Text_PrizeTitle", "YOUR PRIZE FOR 30 MINUTES", {0.f, 200.f}, 36);
    for (int i = 0; i < 3; ++i) {
        // The three pictures lie on the same spot and start hidden, so that one can be shown at a
        // time together with its own time text.
        engine::Image& big = image(page, std::string("bigPrize_") + kPrizeGuns[i], kPrizeGuns[i], {0.f, 40.f}, {420.f, 160.f});
        big.setRaycastTarget(false);
        text(big.object(), "Label", kPrizeCaptions[i], {0.f, 20.f}, 30);
        engine::Text& time = text(big.object(), std::string("bigPrizesTimeTxt_") + kPrizeGuns[i], "", {0.f, -50.f}, 30);
        big.object().setActive(false);
        race.bigPrizes.emplace_back(&big.object());
        race.bigPrizesTimeTxt.emplace_back(&time);
    }
    page.setActive(false);
    race.prizePanel = &page;
}
}  // namespace

engine::Object& addRaceResultWindow(engine::Object& parent, KillRaceResult& race, int count) {
    engine::Object& window = screenPanel(parent, "timeRaceResult", {0.02f, 0.02f, 0.1f, 0.95f});
    standingsPage(window, race, count);
    prizePage(window, race);
    // It hangs on the window rather than on a page, so it stays available whichever page is shown.
    engine::Object& close = button(window, "closeResultBtn", "Close", {560.f, 310.f}, {140.f, 70.f});
    onClick(close, [&race] { race.CloseTimeRaceResult(); });
    race.closeResultBtn = buttonOf(close);
    window.setActive(false);
    race.timeRaceResult = &window;
    return window;
}

// The root stays active and prizeObj below it is hidden, so hiding the badge does not switch off
// the object that carries RacePrizeManager. The caller owns the whole tree through the returned
// pointer.
std::unique_ptr<engine::Object> racePrizeBadge(float x, float y) {
    auto holder = engine::Object::create("RacePrizeManager");
    engine::Object& root = *holder;
    rect(root, {x, y}, {170.f, 70.f});
    auto& badge = root.addComponent<RacePrizeManager>();
    engine::Image& frame = image(root, "prizeObj", "PrizeBadge", {0.f, 0.f}, {170.f, 70.f});
    frame.setRaycastTarget(false);
    for (const char* gun : kPrizeGuns) {
        // The pictures share one place, reaching from x = -80 to -10. The 90 wide time text
        // centred at 40 starts at -5, so it stays clear of them.
        engine::Image& picture = image(frame.object(), gun, gun, {-45.f, 0.f}, {70.f, 60.f});
        picture.setRaycastTarget(false);
        picture.object().setActive(false);
        badge.prizeImgs.emplace_back(&picture.object());
    }
    badge.remainTimeTxt = &text(frame.object(), "remainTimeTxt", "", {40.f, 0.f}, 26);
    badge.remainTimeTxt->object().getComponent<engine::RectTransform>()->setSizeDelta({90.f, 50.f});
    frame.object().setActive(false);
    badge.prizeObj = &frame.object();
    return holder;
}

}  // namespace scenes
