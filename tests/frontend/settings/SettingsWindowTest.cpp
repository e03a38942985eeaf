// The settings window in the lobby, pushed on the window stack, and in a ride, as the older HUD's
// child "Setting" on a ride scene of its own: each switch's keys and events, the steering scheme
// and blood colour, the sensitivity slider's floor, and the buttons each place shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/media/AudioSource.h"
#include "engine/ui/Slider.h"
#include "framework/audio/AudioManager.h"
#include "framework/events/EventStringEnum.h"
#include "framework/loading/GameController.h"
#include "framework/startup/GameConst.h"
#include "framework/startup/LoadingOnces.h"
#include "framework/util/GameUtility.h"
#include "framework/windows/UIMainController.h"
#include "frontend/LobbyHarness.h"
#include "ride/level/SimpleHUD.h"
#include "ride/weather/WeatherSwitch.h"
#include "scenes/BikeCatalogue.h"
#include "scenes/WindowsWidgets.h"

namespace {

using lobbytest::LobbySim;

// Writes what the settings announce.
class Heard : public engine::Component {
public:
    // Volume and music share one list, so a switch that announced the wrong event, or both, would
    // fail the comparison.
    std::vector<std::string> events;
    std::vector<float> sensitivities;
    void volume() { events.push_back("volume"); }
    void music() { events.push_back("music"); }
    void sensitivity(float value) { sensitivities.push_back(value); }

private:
    void onEnable() override {
        EventStringEnum::OnVolumeChanged.add(*this, &Heard::volume);
        EventStringEnum::OnMusicChanged.add(*this, &Heard::music);
        EventStringEnum::OnSensitivityValueChanged.add(*this, &Heard::sensitivity);
    }
    // Removes the same three pairs that onEnable added, so the events do not keep calling a
    // listener that has been disabled.
    void onDisable() override {
        EventStringEnum::OnVolumeChanged.remove(*this, &Heard::volume);
        EventStringEnum::OnMusicChanged.remove(*this, &Heard::music);
        EventStringEnum::OnSensitivityValueChanged.remove(*this, &Heard::sensitivity);
    }
};

// Takes the place of the ride's weather and records each call in order instead of changing
// anything.
class WeatherStandIn : public WeatherSwitch {
public:
    std::vector<bool> randomWeather;
    void SetRandomWeatherEnable(bool on) override { randomWeather.push_back(on); }
};

// The default of -1 keeps a missing key apart from a stored 0 or 1.
int key(LobbySim& sim, const char* name) { return sim.store().getInt(name, -1); }

// The lobby with the settings window on top.
void openSettings(LobbySim& sim) {
    sim.noDailyRewardDue();
    sim.open();
    // A failed ASSERT in a helper leaves only the helper, so the calling test would run on and
    // report its own failures too.
    ASSERT_TRUE(sim.tap("Button_Setting"));
    sim.frames(1);
}

TEST(Settings, EachSwitchWritesItsKeysAndTellsTheGame) {
    struct Case {
        const char* toggle;
        std::vector<std::pair<const char*, int>> off;  // the keys once switched off
        const char* event;                               // announced on each change, or none
    };
    // Sound and music each keep two keys with opposite meanings, such as IsSoundOn 0 beside
    // SoundOff 1, and both must change together. Weather has one key and no event.
    const Case cases[] = {
        {"Toggle_Sound", {{"IsSoundOn", 0}, {"SoundOff", 1}}, "volume"},
        {"Toggle_Music", {{"IsMusicOn", 0}, {"MusicOff", 1}}, "music"},
        {"Toggle_Weather", {{"IsWeatherOn", 0}}, nullptr},
    };
    for (const Case& c : cases) {
        LobbySim sim;
        openSettings(sim);
        // Spawned once the window is open, so anything announced during the opening is not
        // counted.
        auto& heard = sim::spawnWith<Heard>("Heard");
        ASSERT_TRUE(sim.toggleOn(c.toggle)) << "on by default: " << c.toggle;
        ASSERT_TRUE(sim.tap(c.toggle));
        for (const auto& [name, value] : c.off) EXPECT_EQ(key(sim, name), value) << c.toggle << " " << name;
        ASSERT_TRUE(sim.tap(c.toggle));
        // Switching back on must flip each key, and as they hold 0 or 1 the expected value is 1 -
        // value.
        for (const auto& [name, value] : c.off) EXPECT_EQ(key(sim, name), 1 - value) << c.toggle << " " << name;
        // Two taps make two announcements. A switch without an event expects an empty list.
        const std::vector<std::string> told = c.event ? std::vector<std::string>(2, c.event) : std::vector<std::string>();
        EXPECT_EQ(heard.events, told) << c.toggle;
    }

    LobbySim sim;
    openSettings(sim);
    ASSERT_TRUE(sim.tap("Toggle_ProMode"));
    EXPECT_EQ(key(sim, "IsProModeOn"), 1);
    // Effects and music fall silent at once.
    ASSERT_TRUE(sim.tap("Toggle_Sound"));
    ASSERT_TRUE(sim.tap("Toggle_Music"));
    EXPECT_FALSE(AudioManager::instance->isSoundVolumeOn());
    EXPECT_FALSE(AudioManager::instance->isMusicVolumeOn());
    // The flags alone could change while the music played on, so the source's own volume is
    // checked too.
    EXPECT_EQ(sim.find("AudioSource_Music")->getComponent<engine::AudioSource>()->volume(), 0.f);
}

TEST(Settings, TheWeatherSwitchAlsoTellsTheRidesWeatherWhenThereIsOne) {
    LobbySim sim;
    openSettings(sim);
    // The weather appears after the window has opened, so the switch cannot have looked it up at
    // opening and must reach it when tapped.
    auto& weather = sim::spawnWith<WeatherStandIn>("Weather");
    ASSERT_TRUE(sim.tap("Toggle_Weather"));
    ASSERT_TRUE(sim.tap("Toggle_Weather"));
    EXPECT_EQ(weather.randomWeather, (std::vector<bool>{false, true}));
}

TEST(Settings, OpeningShowsTheStoredSettingsAndTheSchemeAndBloodSwitchesStoreTheirs) {
    struct Case {
        int controlMode, bloodColour, music;
        bool joystick, blue, tilt;
    };
    // The toggles' names do not tell what they do: Toggle_Blood1 is on for ControlMode 0
    // (joystick), Toggle_Blood3 for ControlMode 1 (tilt), and Toggle_Blood2 for BloodColor 1.
    const Case cases[] = {
        {1, 0, 1, false, false, true},  // the defaults: tilt, no blood colour
        {0, 1, 0, true, true, false},
    };
    for (const Case& c : cases) {
        LobbySim sim;
        // The keys are written before the window opens, because it is the opening that reads them
        // into the toggles.
        sim.store().setInt("ControlMode", c.controlMode);
        sim.store().setInt("BloodColor", c.bloodColour);
        sim.store().setInt("IsMusicOn", c.music);
        openSettings(sim);
        EXPECT_EQ(sim.toggleOn("Toggle_Blood1"), c.joystick) << c.controlMode;
        EXPECT_EQ(sim.toggleOn("Toggle_Blood2"), c.blue) << c.bloodColour;
        EXPECT_EQ(sim.toggleOn("Toggle_Blood3"), c.tilt) << c.controlMode;
        EXPECT_EQ(sim.toggleOn("Toggle_Music"), c.music == 1);
        // Setting a toggle to match the store could run its change handler and write a key back.
        // The stored values must come through the opening unchanged.
        EXPECT_EQ(key(sim, "ControlMode"), c.controlMode) << "showing the scheme does not change it";
        EXPECT_EQ(key(sim, "BloodColor"), c.bloodColour);
    }

    // The second half starts from the defaults, with tilt chosen, so tapping the joystick toggle
    // is a real change.
    LobbySim sim;
    openSettings(sim);
    ASSERT_TRUE(sim.tap("Toggle_Blood1"));
    EXPECT_EQ(key(sim, "ControlMode"), 0);
    EXPECT_FALSE(sim.toggleOn("Toggle_Blood3")) << "one scheme at a time";
    ASSERT_TRUE(sim.tap("Toggle_Blood3"));
    EXPECT_EQ(key(sim, "ControlMode"), 1);
    EXPECT_FALSE(sim.toggleOn("Toggle_Blood1"));
    // The blood switch stands apart from the two scheme toggles: tapping it again turns it off and
    // stores 0.
    ASSERT_TRUE(sim.tap("Toggle_Blood2"));
    EXPECT_EQ(key(sim, "BloodColor"), 1);
    ASSERT_TRUE(sim.tap("Toggle_Blood2"));
    EXPECT_EQ(key(sim, "BloodColor"), 0);
    // Closed and opened again: what was chosen shows.
    ASSERT_TRUE(sim.tap("Button_Close"));
    ASSERT_TRUE(sim.tap("Button_Setting"));
    EXPECT_TRUE(sim.toggleOn("Toggle_Blood3"));
    EXPECT_FALSE(sim.toggleOn("Toggle_Blood2"));
}

TEST(Settings, TheSliderStoresWhatItShowsButNeverTellsTheSteeringLessThanAFloor) {
    LobbySim sim;
    sim.store().setFloat("Sensivity", 0.25f);
    openSettings(sim);
    engine::Slider& slider = *sim.find("Slider")->getComponent<engine::Slider>();
    EXPECT_FLOAT_EQ(slider.value(), 0.25f) << "it shows the stored sensitivity";
    EXPECT_EQ(sim.text("Text_SetValue"), "25");
    auto& heard = sim::spawnWith<Heard>("Heard");
    struct Step {
        float value;
        const char* shown;
        float told;
    };
    // The store and the label follow the slider exactly while the event has a floor: 0.04 is
    // stored as 0.04 and shown as "4" but announced as 0.05. At 0.734 the label drops the fraction
    // to "73", while the event carries the full value.
    const Step steps[] = {{0.f, "0", 0.05f}, {0.04f, "4", 0.05f}, {0.734f, "73", 0.734f}, {1.f, "100", 1.f}};
    for (const Step& s : steps) {
        slider.setValue(s.value);
        EXPECT_FLOAT_EQ(sim.store().getFloat("Sensivity", -1.f), s.value);
        EXPECT_EQ(sim.text("Text_SetValue"), s.shown);
        // Stops the test before back() is called on an empty vector, which would be undefined
        // behaviour.
        ASSERT_FALSE(heard.sensitivities.empty());
        EXPECT_FLOAT_EQ(heard.sensitivities.back(), s.told) << s.value;
    }
}

TEST(Settings, InTheLobbyItOffersMoreGamesAndQuitClosesOnTheStackAndQuitsATenthOfASecondLater) {
    LobbySim sim;
    openSettings(sim);
    for (const char* hidden : {"Button_Reload", "Button_BackMainIn"}) EXPECT_FALSE(sim.shown(hidden)) << hidden;
    for (const char* shown : {"Button_MoreGame", "Button_QuitGame", "Button_Close"}) EXPECT_TRUE(sim.pressable(shown)) << shown;
    ASSERT_TRUE(sim.tap("Button_MoreGame"));
    EXPECT_EQ(UIMainController::instance->HttpGetCurrentUIType(), UIType::MoreGame);
    // The window opened on top is taken away again, so the next tap on Close reaches the settings
    // window.
    UIMainController::instance->HttpPop();
    sim.frames(1);
    ASSERT_TRUE(sim.tap("Button_Close"));
    EXPECT_TRUE(UIMainController::instance->Stack().empty());
    EXPECT_FALSE(sim.shown("Setting"));

    ASSERT_TRUE(sim.tap("Button_Setting"));
    ASSERT_TRUE(sim.tap("Button_QuitGame"));
    // Five frames pass without quitting and two more bring it, so the delay of a tenth of a second
    // must end on the sixth or seventh frame.
    sim.frames(5);
    EXPECT_FALSE(sim.app().hasQuit());
    sim.frames(2);
    EXPECT_TRUE(sim.app().hasQuit());
}

// A ride on a scene of its own: its controller, the older HUD with the settings window as its child
// "Setting" and the button "Button_Set" that shows it.
constexpr const char* kRide = "SettingsRide";

void buildRide() {
    sim::spawnWith<GameController>("GameController");
    auto utility = engine::Object::create("Utility");
    utility->addComponent<GameUtility>();
    engine::spawn(std::move(utility));
    auto hud = scenes::widgets::canvas("HUD", 0);
    engine::instantiate(*engine::Resources::load("UIInterface/Setting"), &hud->transform());
    scenes::widgets::button(*hud, "Button_Set", "Settings", {-560.f, 320.f}, {120.f, 60.f});
    // The HUD component is added last, so the settings window and its button already exist as
    // children when it starts and can be found by it.
    hud->addComponent<SimpleHUD>();
    // Ownership passes to the scene here, so `hud` must not be used after this.
    engine::spawn(std::move(hud));
}

class RideSettings : public ::testing::Test {
protected:
    void SetUp() override {
        // The scene has to be registered under its name before load can build it.
        engine::SceneManager::registerScene(kRide, buildRide);
        // Spawned before the ride and still read through `root` after the lobby has loaded, so
        // this object outlives a change of scene.
        root = &sim::spawnWith<LoadingOnces>("LoadingOnce");
        sim.store().setString("Day1Bonus", "true");
        sim.load(kRide);
        sim.frames(1);
        // In these tests find returns null for a hidden object, so finding the window or a button
        // means that it is shown.
        ASSERT_FALSE(sim.find("Setting")) << "the HUD hides it";
        ASSERT_TRUE(sim.tap("Button_Set"));
        sim.frames(1);
    }
    sim::Sim sim;
    LoadingOnces* root = nullptr;
};

TEST_F(RideSettings, ItOffersRetryAndTheLobbyAndClosesByHidingItself) {
    for (const char* shown : {"Button_Reload", "Button_BackMainIn", "Button_Close"})
        EXPECT_TRUE(sim.find(shown)) << shown;
    for (const char* hidden : {"Button_MoreGame", "Button_QuitGame"}) EXPECT_FALSE(sim.find(hidden)) << hidden;
    ASSERT_TRUE(sim.tap("Button_Close"));
    EXPECT_FALSE(sim.find("Setting"));
    ASSERT_TRUE(sim.tap("Button_Set"));
    EXPECT_TRUE(sim.find("Setting")) << "the HUD shows it again";
}

TEST_F(RideSettings, RetryReloadsTheRide) {
    // The reload replaces the HUD, so the 99 must be gone afterwards. If it were still there, the
    // old ride would merely have carried on.
    SimpleHUD::Instance->waitForRevivalTime = 99.f;  // marks this ride's HUD
    ASSERT_TRUE(sim.tap("Button_Reload"));
    sim.frames(2);
    EXPECT_EQ(sim.scene(), kRide);
    // Checked before the pointer is followed, as the old HUD went away with its scene.
    ASSERT_TRUE(SimpleHUD::Instance);
    EXPECT_EQ(SimpleHUD::Instance->waitForRevivalTime, 8.f) << "a fresh ride";
    EXPECT_FALSE(sim.find("Setting")) << "with its settings put away";
}

TEST_F(RideSettings, RetryDuringABikeTrialNamesTheTriedBikeWhenTheCatalogueHoldsIt) {
    struct Case {
        bool trial;
        int index;
        bool catalogue;
        const char* named;
    };
    // The test reads the key with "null" as its default, so this value covers both a missing key
    // and a stored "null". Index 1 is the last that the catalogue holds.
    const Case cases[] = {
        {true, 1, true, "Classic Bike"},
        {true, 2, true, "null"},  // past the catalogue's end
        {true, -1, true, "null"},
        {true, 1, false, "null"},
        {false, 1, true, "null"},  // no trial
    };
    for (const Case& c : cases) {
        // Clears the name left by the case before, which would otherwise pass for this one's
        // result.
        sim.store().deleteKey("TryWeaponString");
        // The catalogue goes with the scene on each reload, so every case that needs one spawns it
        // anew. The case without it uses the valid index 1, leaving the missing catalogue as the
        // only reason for "null".
        if (c.catalogue) engine::spawn(scenes::bikeCatalogue());
        // SetUp leaves the window open for the first case. Each retry puts it away, so the later
        // cases must open it again.
        if (sim.find("Setting") == nullptr) {
            ASSERT_TRUE(sim.tap("Button_Set"));
        }
        GameConst& run = GameConst::GetInstance();
        run.isTryWeapon = c.trial;
        run.isTryWeaponIndex = c.index;
        ASSERT_TRUE(sim.tap("Button_Reload"));
        sim.frames(2);
        EXPECT_EQ(sim.scene(), kRide);
        EXPECT_EQ(sim.store().getString("TryWeaponString", "null"), c.named) << c.index << " " << c.catalogue;
    }
}

TEST_F(RideSettings, TheLobbyButtonLeavesUnlessAnUnownedBikeIsOnTrial) {
    struct Case {
        const char* name;
        bool trial, owned;
        bool leaves;
    };
    const Case cases[] = {
        {"no trial", false, false, true},
        {"an owned bike on trial", true, true, true},
        {"an unowned bike on trial", true, false, false},
    };
    for (const Case& c : cases) {
        // A case that left for the lobby leaves the scene at "Start", so the next one loads the
        // ride again and reopens the settings.
        if (sim.scene() != kRide) {
            sim.load(kRide);
            sim.frames(1);
            ASSERT_TRUE(sim.tap("Button_Set"));
        }
        GameConst& run = GameConst::GetInstance();
        run.isTryWeapon = c.trial;
        run.isTryWeaponOwn = c.owned;
        // The object survives the scene change, so a true from the previous case has to be
        // cleared.
        root->isShowAdsFromSettlement = false;
        bool delayFired = false;
        // A delay started just before the button is pressed tells the outcomes apart: it fires if
        // the ride goes on and is dropped if the player leaves.
        GameUtility::GetInstance()->DelayTime(0.5f, [&delayFired] { delayFired = true; });
        ASSERT_TRUE(sim.tap("Button_BackMainIn"));
        sim.frames(3);
        EXPECT_EQ(sim.scene(), c.leaves ? "Start" : kRide) << c.name;
        EXPECT_EQ(root->isShowAdsFromSettlement, c.leaves) << c.name << ": the lobby may show its after-level pop-ups";
        EXPECT_EQ(run.isTryWeapon, c.leaves ? false : c.trial) << c.name;
        // Long enough for the half-second delay to have fired, so a false here means it was
        // cancelled and not merely still waiting.
        sim.frames(60);
        EXPECT_EQ(delayFired, !c.leaves) << c.name << ": the ride's delays stop with it";
    }
}

}  // namespace
