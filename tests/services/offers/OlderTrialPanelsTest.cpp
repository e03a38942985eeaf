// The older catalogue-bike trial panels, on a scene of their own: the offer to try a bike for a
// video, and the end panel of such a trial.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "framework/startup/GameConst.h"
#include "framework/startup/LoadingOnces.h"
#include "framework/util/GameUtility.h"
#include "frontend/garage/WeaponItem.h"
#include "frontend/garage/WeaponManager.h"
#include "platform/Platform.h"
#include "scenes/AdSources.h"
#include "scenes/BikeCatalogue.h"
#include "scenes/WindowsWidgets.h"
#include "services/offers/TryWeaponPlane.h"
#include "services/offers/UIFinishShooting.h"
#include "support/Sim.h"

namespace {

using namespace scenes::widgets;

// The builder is registered and loaded under this one name, so a later scene() equal to it means
// the player was not taken elsewhere.
constexpr const char* kScene = "OlderTrialPanels";

// button() gives back the object it made, while the panels' fields want the Button component on
// it.
engine::Button* buttonOf(engine::Object& o) { return o.getComponent<engine::Button>(); }

// Registered as the builder of kScene, so it runs again when Retry reloads the scene. Both panels
// get their fields set here by hand, and the object names are the ones the tests look up and tap.
void buildPanels() {
    engine::spawn(scenes::adSources());
    engine::spawn(scenes::bikeCatalogue());
    auto root = canvas("UIFinish", 0);
    // On the canvas, where its toasts show.
    engine::Object& utility = root->createChild("GameUtility");
    stretch(utility);
    utility.addComponent<GameUtility>().Init();
    engine::Object& trial = root->createChild("TryWeaponPlane");
    stretch(trial);
    auto& plane = trial.addComponent<TryWeaponPlane>();
    plane._weaponIcon = &image(trial, "_weaponIcon", "BikeIcon", {-200.f, 100.f}, {200.f, 120.f});
    plane._weaponName = &text(trial, "_weaponName", "", {-200.f, 0.f});
    plane._congratulations = &text(trial, "_congratulations", "Congratulations!", {0.f, 250.f});
    plane._grenadeNumTxt = &text(trial, "_grenadeNumTxt", "+5", {200.f, 0.f});
    plane._watchAdsBtn = buttonOf(button(trial, "_watchAdsBtn", "Watch a video: try it", {200.f, 100.f}, {260.f, 70.f}));

    engine::Object& end = root->createChild("UIFinishShooting");
    stretch(end);
    auto& finish = end.addComponent<UIFinishShooting>();
    // The order must match the catalogue's: the panel picks the model by the tried index, and
    // index 1 is the Classic Bike in both. With two entries, an index such as 7 finds no model.
    for (const char* bike : {"Super Bike", "Classic Bike"}) {
        engine::Image& model = image(end, bike, "BikeModel", {0.f, -100.f}, {200.f, 100.f});
        finish._3dWeaponList.emplace_back(&model.object());
    }
    // Label and price text start empty, so a price found there later was written by the panel
    // itself.
    finish._goldBtn = buttonOf(button(end, "_goldBtn", "", {-300.f, -250.f}));
    finish._goldText = &text(finish._goldBtn->object(), "_goldText", "", {0.f, 0.f});
    finish._retryBtn = buttonOf(button(end, "_retryBtn", "Retry", {-100.f, -250.f}));
    finish._tryWeaponQuitBtn = buttonOf(button(end, "_tryWeaponQuitBtn", "Quit", {100.f, -250.f}));
    finish._quitGameBtn = buttonOf(button(end, "_quitGameBtn", "Lobby", {300.f, -250.f}));
    // The object's name differs from the field's because the trial panel already has an object
    // called _weaponName, and the tests find texts by object name.
    finish._weaponName = &text(end, "_finishWeaponName", "", {0.f, -180.f});
    engine::spawn(std::move(root));
}

class Panels : public sim::Sim {
public:
    // The end panel acts when the last ride tried bike `index`.
    explicit Panels(std::optional<int> tried = std::nullopt, bool owned = false, int money = 0) {
        engine::SceneManager::registerScene(kScene, buildPanels);
        // Money and the three trial values have to be in place before load(), because the end
        // panel reads them as its scene starts. Set afterwards, they would leave the panel idle.
        store().setInt("PlayerMoney", money);
        GameConst::GetInstance().isTryWeapon = tried.has_value();
        // Without a trial the index falls back to 0, which is also a real bike, so isTryWeapon
        // alone tells the two situations apart.
        GameConst::GetInstance().isTryWeaponIndex = tried.value_or(0);
        GameConst::GetInstance().isTryWeaponOwn = owned;
        platform::headlessAds().setVideoFill(std::nullopt, std::nullopt);
        platform::headlessAds().setVideoReady(true);
        load(kScene);
        // Gives the panels time to start, so that a test sees the end panel's check already done
        // when the constructor returns.
        frames(2);
    }
    TryWeaponPlane& plane() { return *engine::findObjectOfType<TryWeaponPlane>(); }
    // at() throws for an index outside the catalogue, so a wrong index stops the test instead of
    // reading past the end.
    std::shared_ptr<WeaponItem> bike(int index) { return WeaponManager::Instance->weapons.at(static_cast<std::size_t>(index)); }
};

TEST(OlderTrialPanels, ABikeTriedForAVideoIsRememberedAndShown) {
    Panels panels;
    panels.plane().SetTryWeaponIndex(panels.bike(1), false);
    // Setting the item fills in the name at once, but the icon stays hidden until the video has
    // been watched.
    EXPECT_EQ(panels.text("_weaponName"), "Classic Bike");
    EXPECT_FALSE(panels.find("_weaponIcon"));
    EXPECT_FALSE(panels.find("_grenadeNumTxt"));
    ASSERT_TRUE(panels.tap("_watchAdsBtn"));
    // Long enough for the video and for the growing and shrinking of the congratulation that
    // follows it.
    panels.realSeconds(2.5f);
    EXPECT_EQ(panels.store().getString("TryWeaponString", ""), "Classic Bike");
    EXPECT_TRUE(panels.plane()._isTryWeapon);
    EXPECT_TRUE(panels.find("_weaponIcon"));
    EXPECT_FALSE(panels.find("_watchAdsBtn"));
    EXPECT_FALSE(panels.find("_grenadeNumTxt"));
    EXPECT_FLOAT_EQ(panels.find("_congratulations")->transform().localScale().x, 1.f) << "grown and tweened back";
    // Called directly, because the button is hidden by now and cannot be tapped. The count of 1
    // below is the request of the first video, so this call added none.
    panels.plane().OnClickWatchAds();
    panels.realSeconds(1.5f);
    EXPECT_EQ(platform::headlessAds().rewardedShowRequests(), 1) << "tried already";
}

TEST(OlderTrialPanels, TheGrenadeAddsFiveAndWithNoItemTheVideoButtonDoesNothing) {
    Panels panels;
    // No item has been set yet, so the click must end before it asks for a video.
    panels.plane().OnClickWatchAds();
    panels.realSeconds(1.5f);
    EXPECT_EQ(platform::headlessAds().rewardedShowRequests(), 0);
    // This item is not from the catalogue and has only its display name set, which is enough for
    // the panel to take the grenade path.
    auto grenade = std::make_shared<WeaponItem>();
    grenade->displayName = "Grenade";
    panels.plane().SetTryWeaponIndex(grenade, false);
    // The fallback of 1 stands for a player with no stored count: one grenade becomes six. The
    // later read falls back to 0, so a count that was not written cannot pass.
    const int grenades = panels.store().getInt("CsShootGrenadeNum", 1);
    ASSERT_TRUE(panels.tap("_watchAdsBtn"));
    panels.realSeconds(1.5f);
    EXPECT_EQ(panels.store().getInt("CsShootGrenadeNum", 0), grenades + 5);
    EXPECT_TRUE(panels.find("_grenadeNumTxt"));
}

TEST(OlderTrialPanels, AfterATrialTheEndPanelSellsTheBikeForItsPrice) {
    struct Case {
        int money;
        bool bought;
    };
    // The two amounts sit on either side of the price: 5000 is just enough and leaves 0, while
    // 4999 is one short and stays untouched.
    for (const Case c : {Case{5000, true}, Case{4999, false}}) {
        Panels panels(1, false, c.money);
        EXPECT_FALSE(GameConst::GetInstance().isTryWeapon) << "cleared by the check";
        EXPECT_TRUE(panels.find("Classic Bike"));
        EXPECT_FALSE(panels.find("Super Bike"));
        EXPECT_EQ(panels.text("_goldText"), "5000");
        EXPECT_EQ(panels.text("_finishWeaponName"), "Classic Bike");
        EXPECT_FALSE(panels.find("_quitGameBtn"));
        ASSERT_TRUE(panels.tap("_goldBtn"));
        panels.frames(2);
        EXPECT_EQ(panels.store().getInt("PlayerMoney", 0), c.bought ? 0 : c.money) << c.money;
        // The second character belongs to bike 1. Buying turns it from 0 to 1, and a refused
        // purchase leaves the string at \"10\".
        EXPECT_EQ(panels.store().getString("weapon", ""), c.bought ? "11" : "10") << c.money;
        // A purchase leads home to the lobby, while a refusal keeps the player on the panel with a
        // message.
        EXPECT_EQ(panels.scene(), c.bought ? "Start" : kScene) << c.money;
        if (!c.bought) {
            EXPECT_NE(panels.screen().find("Not Enough Money"), std::string::npos) << panels.screen();
        }
    }
}

TEST(OlderTrialPanels, AnOwnedTrialOffersTheLobbyAndTheRetryPlaysItAgain) {
    // With the bike already owned there is nothing to sell, so the lobby button takes the place of
    // the gold button.
    Panels panels(1, true);
    EXPECT_FALSE(panels.find("_goldBtn"));
    EXPECT_TRUE(panels.find("_quitGameBtn"));
    ASSERT_TRUE(panels.tap("_retryBtn"));
    // The tap sets the trial flag again before the scene reloads. The new panel then clears it,
    // which is why the same flag is expected true here and false three frames later.
    EXPECT_TRUE(GameConst::GetInstance().isTryWeapon);
    EXPECT_EQ(panels.store().getString("TryWeaponString", ""), "Classic Bike");
    panels.frames(3);
    EXPECT_EQ(panels.scene(), kScene);
    EXPECT_FALSE(GameConst::GetInstance().isTryWeapon) << "the reloaded panel took the trial up again";
    EXPECT_TRUE(panels.find("Classic Bike"));
}

TEST(OlderTrialPanels, WithoutAnEntryTheEndPanelLeavesItsTextsTheRetryDoesNothingAndBothQuitsGoHome) {
    // Each quit button needs its own Panels, as the first one tapped leaves the scene.
    for (const char* quit : {"_tryWeaponQuitBtn", "_quitGameBtn"}) {
        // Index 7 lies beyond the two bikes, so the panel has a trial to handle but no entry to
        // show for it.
        Panels panels(7, true);
        EXPECT_EQ(engine::findObjectOfType<UIFinishShooting>()->_goldText->text(), "");
        EXPECT_EQ(panels.text("_finishWeaponName"), "");
        ASSERT_TRUE(panels.tap("_retryBtn"));
        // A retry with no entry must not raise the flag, or the next scene would start a trial of
        // nothing.
        EXPECT_FALSE(GameConst::GetInstance().isTryWeapon);
        panels.frames(2);
        EXPECT_EQ(panels.scene(), kScene);
        ASSERT_TRUE(panels.tap(quit));
        panels.frames(2);
        EXPECT_EQ(panels.scene(), "Start") << quit;
    }
}

TEST(OlderTrialPanels, WithoutATrialTheEndPanelDoesNothing) {
    Panels panels;
    EXPECT_EQ(panels.text("_goldText"), "");
    // The button is there and takes the tap, yet with no trial recorded it neither sells nor
    // changes the scene.
    ASSERT_TRUE(panels.tap("_goldBtn"));
    panels.frames(2);
    EXPECT_EQ(panels.scene(), kScene);
}

}  // namespace
