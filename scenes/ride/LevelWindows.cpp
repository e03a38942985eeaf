/*
 * Builds the windows of a ride, from pause and results to revive, offers and promotion, and
 * connects them with one endlessmodeGraphics. Presses call its methods, and the panels and texts
 * it has to show or fill are stored in its fields. Most windows are a hidden full-screen panel
 * with a framed window inside, so activating the panel brings up everything in it. Nothing here
 * decides when a window opens, apart from the missile offer button. Listeners refer to the level
 * object, which has to exist while the buttons can be pressed.
 */
#include "scenes/ride/LevelWindows.h"

#include <functional>
#include <string>
#include <tuple>

#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Slider.h"
#include "ride/level/endlessmodeGraphics.h"
#include "ride/level/fillingSprite.h"
#include "scenes/WindowsWidgets.h"

namespace scenes {
namespace {
using namespace widgets;

// Windows stand right of the middle, the ride statistics left of it, so the pause button at the
// top right stays free for the second press that closes the pause window.
constexpr glm::vec2 kWindowAt{300.f, -20.f};
// Around x 300 this width covers 40 to 560. The statistics panel covers -540 to -60, so the two
// can be shown together without touching.
constexpr glm::vec2 kWindowSize{520.f, 560.f};
constexpr float kTitleY = 220.f;
// The button rows add 20 to this, which puts their centres at -200, 80 above the lower edge of a
// 560 high window.
constexpr float kButtonsY = -220.f;

// Returns the inner window, not the panel, so contents are placed relative to the window's middle.
// The title keeps 60 below the top edge at any height: y 220 for 560, 140 for 400 and 120 for 360.
engine::Object& frame(engine::Object& panelObject, const char* title, glm::vec2 at = kWindowAt,
                      glm::vec2 size = kWindowSize) {
    engine::Object& o = panelObject.createChild("window");
    rect(o, at, size);
    o.addComponent<engine::Image>().setSprite("WindowFrame");
    text(o, "title", title, {0.f, size.y / 2.f - 60.f}, 40);
    return o;
}

// The object must already have a Button, since the component is used unchecked. The level is
// passed along as the listener's target.
void onClick(engine::Object& buttonObject, endlessmodeGraphics& level, std::function<void()> action) {
    buttonObject.getComponent<engine::Button>()->onClick.addListener(level, std::move(action));
}

// Starts at "0" so that a window shown before its first update has a number in it.
engine::Text& textIn(engine::Object& parent, const char* name, glm::vec2 at, int size = 28) {
    return text(parent, name, "0", at, size);
}

// Unlike the windows, this is a fixed-size panel directly on the root, so it can stand beside a
// result or pause window and does not cover the screen.
void statsPanel(engine::Object& root, endlessmodeGraphics& level) {
    engine::Object& stats = root.createChild("statsPanel");
    rect(stats, {-300.f, 40.f}, {480.f, 380.f});
    stats.addComponent<engine::Image>().setSprite("StatsFrame");
    const std::tuple<const char*, const char*, float> rows[] = {
        {"Label_Distance", "Distance", 130.f},        {"Label_DistanceCash", "Distance coins", 80.f},
        {"Label_EnemyHit", "Knock-outs", 30.f},       {"Label_EnemyHitCash", "Knock-out coins", -20.f},
        {"Label_Coins", "Coins picked", -70.f},       {"Label_CoinCash", "Coin cash", -120.f}};
    // The captions stand at x -110 and their values at x 150 with the same y. The heights are
    // written out again for the values below, so moving a row means changing both places.
    for (const auto& [name, caption, y] : rows) text(stats, name, caption, {-110.f, y}, 24);
    level.distance = &textIn(stats, "distance", {150.f, 130.f});
    level.DistanceCash = &textIn(stats, "DistanceCash", {150.f, 80.f});
    level.enemyHit = &textIn(stats, "enemyHit", {150.f, 30.f});
    level.enemyHitCash = &textIn(stats, "enemyHitCash", {150.f, -20.f});
    level.coins = &textIn(stats, "coins", {150.f, -70.f});
    level.coinCash = &textIn(stats, "coinCash", {150.f, -120.f});
    text(stats, "Label_Score", "Total", {-110.f, -165.f}, 30);
    level.score = &textIn(stats, "score", {150.f, -165.f}, 34);
    stats.setActive(false);
    level.statsPanel = &stats;
}

void pauseWindow(engine::Object& root, endlessmodeGraphics& level) {
    engine::Object& pause = panel(root, "pausePanel", false);
    engine::Object& window = frame(pause, "PAUSED");
    onClick(button(window, "Button_Resume", "Resume", {0.f, 100.f}), level, [&level] { level.resumeFtn(); });
    text(window, "Label_TiltSpeed", "Steering speed", {0.f, 10.f}, 24);
    engine::Object& slider = window.createChild("Slider_TiltSpeed");
    rect(slider, {0.f, -40.f}, {400.f, 40.f});
    slider.addComponent<engine::Image>().setSprite("SliderTrack");
    auto& speed = slider.addComponent<engine::Slider>();
    // The lowest setting is above zero, so the bike can still be steered with the slider at its
    // left end. The right end is ten times faster.
    speed.setMinValue(0.001f);
    speed.setMaxValue(0.01f);
    onClick(button(window, "Button_Retry", "Retry", {-130.f, kButtonsY + 20.f}), level, [&level] { level.restartFtn(); });
    onClick(button(window, "Button_Menu", "Menu", {130.f, kButtonsY + 20.f}), level, [&level] { level.menuFtn(); });
    level.pausePanel = &pause;
}

// Retry and menu on a result window, each where the window wants them.
void leaveButtons(engine::Object& parent, endlessmodeGraphics& level, float retryX, float menuX, float y) {
    onClick(button(parent, "Button_Retry", "Retry", {retryX, y}, {140.f, 70.f}), level, [&level] { level.restartFtn(); });
    onClick(button(parent, "Button_Menu", "Menu", {menuX, y}, {140.f, 70.f}), level, [&level] { level.menuFtn(); });
}

// The missile launcher can be bought once a ride has been settled, never during it, and only
// while the player has none.
void missileOfferButton(engine::Object& window, endlessmodeGraphics& level) {
    onClick(button(window, "Button_MissileOffer", "Missile launcher", {0.f, 60.f}, {300.f, 60.f}), level, [&level] {
        // Ownership is read from the store at each press, not when the window is built, so a
        // launcher bought in the meantime turns the press into nothing.
        if (engine::App::current().store().getString("missilePurchased", "") == "true") return;
        // The purchase window is built after the result windows, so its field is read at the
        // press. Reading it while building this button would find it unset.
        if (level.warningBox) level.warningBox->setActive(true);
    });
}

void levelCompleteWindow(engine::Object& root, endlessmodeGraphics& level) {
    engine::Object& done = panel(root, "levelCompletePanel", false);
    engine::Object& window = frame(done, "LEVEL COMPLETE");
    // Two button rows share one place: the normal one with Next, and a second one without it for
    // when no further track exists. The level gets both and has to show one and hide the other.
    engine::Object& next = window.createChild("levelclearButtons");
    rect(next, {0.f, kButtonsY + 20.f}, {480.f, 80.f});
    // Three buttons of width 140 at -160, 0 and 160 leave gaps of 20 and take up 460 of the row's
    // 480.
    leaveButtons(next, level, -160.f, 0.f, 0.f);
    onClick(button(next, "Button_Next", "Next", {160.f, 0.f}, {140.f, 70.f}), level, [&level] { level.nextLevelFtn(); });
    engine::Object& soon = window.createChild("comingSoonButton");
    rect(soon, {0.f, kButtonsY + 20.f}, {480.f, 140.f});
    text(soon, "Text_ComingSoon", "More tracks are coming soon", {0.f, 70.f}, 24);
    leaveButtons(soon, level, -90.f, 90.f, 0.f);
    soon.setActive(false);

    // The video button and the Home button below have the same centre. The video one starts hidden
    // and Home visible, so showing one means hiding the other.
    engine::Object& video = button(window, "Button_DoubleReward", "Watch a video: 4x coins", {0.f, -40.f}, {320.f, 80.f});
    // The amount is a child of the button, so it appears and disappears with it.
    level.doubleRewardTxt = &text(video, "doubleRewardTxt", "0", {0.f, -25.f}, 24);
    onClick(video, level, [&level] { level.DoubleReward(); });
    video.setActive(false);
    engine::Object& home = button(window, "Button_Home", "Home", {0.f, -40.f}, {200.f, 70.f});
    onClick(home, level, [&level] { level.menuFtn(); });
    missileOfferButton(window, level);

    level.levelCompletePanel = &done;
    level.levelclearButtons = &next;
    level.comingSoonButton = &soon;
    level.doubleRewardBtn = &video;
    level.homeBtn = &home;
}

void gameOverWindow(engine::Object& root, endlessmodeGraphics& level) {
    engine::Object& over = panel(root, "gameOverPanel", false);
    engine::Object& window = frame(over, "GAME OVER");
    leaveButtons(window, level, -90.f, 90.f, kButtonsY + 20.f);
    engine::Object& skip = button(window, "Button_SkipLevel", "Watch a video: skip level", {0.f, -40.f}, {320.f, 80.f});
    onClick(skip, level, [&level] { level.SkipThisLevel(); });
    // Hidden at first, so the offer to skip a level appears only when the level switches it on.
    skip.setActive(false);
    missileOfferButton(window, level);
    level.gameOverPanel = &over;
    level.skipLevelBtn = &skip;
}

// The revive screen: the countdown panel, alone on its own screen, and the bundle panel that
// opens instead when the player has no helmet. The revive button and the panel's close button are
// wired to the bike's revive by the ride scene.
void reviveScreen(engine::Object& root, endlessmodeGraphics& level) {
    // This outer screen stays active all the time and the countdown inside is what gets switched.
    engine::Object& screen = panel(root, "canvas", true);
    engine::Object& countdown = frame(screen, "REVIVE?", {0.f, 0.f}, {600.f, 400.f});
    // The frame helper names its object "window"; the new name tells this one apart for code that
    // looks it up.
    countdown.setName("reviveCanvas");
    auto& count = countdown.addComponent<fillingSprite>();
    count.Helmets = &text(countdown, "Helmets", "", {0.f, 80.f}, 32);
    count.countDown = &text(countdown, "countDown", "10", {0.f, 0.f}, 48);
    // The countdown refers back to the level so that it can report to it when the time runs out.
    count.gameOverMode = &level;
    button(countdown, "Button_Revive", "Revive", {0.f, -110.f}, {220.f, 80.f});
    // Hidden until the rider dies: its count starts from the moment it first shows.
    countdown.setActive(false);
    // The field holds the inner countdown, not the panel named "canvas". Activating it is what
    // brings up the revive question.
    level.canvas = &countdown;

    engine::Object& bundle = panel(root, "bundlePanel", false);
    engine::Object& window = frame(bundle, "HELMETS", {0.f, 0.f}, {640.f, 400.f});
    text(window, "Text_Bundle", "No helmets left to revive", {0.f, 60.f}, 30);
    button(window, "Button_BundleClose", "Close", {0.f, -120.f});
}

// A small window in the middle with a line of text and one button that closes it.
engine::Object& notice(engine::Object& root, const char* name, const char* line, const char* closeName,
                       const char* closeCaption, endlessmodeGraphics& level, std::function<void()> close) {
    engine::Object& o = panel(root, name, false);
    engine::Object& window = frame(o, "", {0.f, 0.f}, {640.f, 360.f});
    text(window, "Text_Notice", line, {0.f, 40.f}, 30);
    engine::Object& closing = button(window, closeName, closeCaption, {0.f, -110.f});
    // An empty function means no listener is added and the caller attaches its own. That suits a
    // close action that needs the panel, which exists only after this call returns.
    if (close) onClick(closing, level, std::move(close));
    return o;
}

// The close buttons of the first four offers go through level methods, so the level can carry on
// with the ride or the result after a refusal. The last notice merely hides itself.
void offerWindows(engine::Object& root, endlessmodeGraphics& level) {
    level.tryWeaponPanel = &notice(root, "tryWeaponPanel", "Try a new weapon in this ride!", "Button_CloseTryWeapon",
                                   "No thanks", level, [&level] { level.CloseTryWeapon(false); });
    level.buyWeaponPanel = &notice(root, "buyWeaponPanel", "Keep the weapon you tried", "Button_CloseBuyWeapon",
                                   "No thanks", level, [&level] { level.CloseBuyTriedWeapon(); });
    level.cashBundlePanel = &notice(root, "cashBundlePanel", "Coin bundles", "Button_CloseCashBundle", "Close", level,
                                    [&level] { level.CloseCashBundle(); });

    engine::Object& missile = notice(root, "warningBox", "Buy the missile launcher for 70,000 coins?",
                                     "Button_SkipMissile", "No thanks", level, [&level] { level.SkipMissilePurchase(); });
    engine::Object& missileWindow = *missile.findChild("window");
    // A notice centres its one button. Here it moves to the right, to x 140, which leaves room for
    // Buy at -140. Both lookups are used unchecked and depend on the names given in frame and in
    // the call above.
    missileWindow.findChild("Button_SkipMissile")->getComponent<engine::RectTransform>()->setAnchoredPosition({140.f, -110.f});
    onClick(button(missileWindow, "Button_BuyMissile", "Buy", {-140.f, -110.f}), level, [&level] { level.BuyMissileLauncher(); });
    level.warningBox = &missile;

    engine::Object& broke = notice(root, "notEnoughCash", "Not enough coins", "Button_CloseNotEnough", "OK", level, {});
    // The listener keeps a Ref and tests it, so a press does nothing once the panel no longer
    // exists.
    onClick(*broke.findDeep("Button_CloseNotEnough"), level, [shown = engine::Ref<engine::Object>(&broke)] {
        if (shown) shown->setActive(false);
    });
    level.notEnoughCash = &broke;
}

void promotedGame(engine::Object& root, endlessmodeGraphics& level) {
    engine::Object& app = root.createChild("_appPlane");
    rect(app, {-300.f, -260.f}, {460.f, 160.f});
    app.addComponent<engine::Image>().setSprite("PromotionFrame");
    engine::Object& icon = app.createChild("_recommentedImg");
    rect(icon, {-150.f, 0.f}, {120.f, 120.f});
    // The picture has no texture yet. The level receives the component and can fill it before
    // showing the panel.
    level._recommentedImg = &icon.addComponent<engine::RawImage>();
    onClick(button(app, "Button_Open", "Open", {60.f, 0.f}, {140.f, 70.f}), level, [&level] { level.OnClickOpenBtn(); });
    onClick(button(app, "Button_CloseApp", "X", {190.f, 50.f}, {50.f, 50.f}), level,
            [&level] { level.HideAdHighlyRecommented(); });
    app.setActive(false);
    level._appPlane = &app;
}
}  // namespace

// Shared with the combat HUD, so it lies outside the unnamed namespace. It stretches over the
// whole parent, and the state is set last, once the object is laid out.
engine::Object& panel(engine::Object& parent, const char* name, bool shown) {
    engine::Object& o = parent.createChild(name);
    stretch(o);
    o.setActive(shown);
    return o;
}

// These controls sit directly on the HUD and are not hidden here, so they show whenever the HUD
// does.
void addRideHudButtons(engine::Object& hud, endlessmodeGraphics& level) {
    image(hud, "Image_Coin", "Coin", {-600.f, 260.f}, {50.f, 50.f});
    level.gamePlayCoins = &text(hud, "gamePlayCoins", "0", {-470.f, 260.f}, 30);
    // The shield's charges; pressing it is the combat controller's.
    engine::Object& shield = button(hud, "Button_Shield", "Shield", {520.f, 120.f}, {120.f, 70.f});
    level.noOfshield = &text(shield, "noOfshield", "0", {45.f, -30.f}, 22);
    level.shieldBtn = &shield;
    onClick(button(hud, "Button_Pause", "Pause", {600.f, 320.f}, {100.f, 70.f}), level, [&level] { level.Paused(); });
    // The field is the HUD itself, so hiding it also hides whatever else hangs on it, including
    // the combat canvas and the boost gauge.
    level.gamePlayPanel = &hud;
}

// The offers are added last and so come after the result windows among the root's children. The
// missile offer is opened from a result window and has to appear over it, so keep this order.
void addLevelWindows(engine::Object& root, endlessmodeGraphics& level) {
    statsPanel(root, level);
    promotedGame(root, level);
    pauseWindow(root, level);
    levelCompleteWindow(root, level);
    gameOverWindow(root, level);
    reviveScreen(root, level);
    offerWindows(root, level);
}

}  // namespace scenes
