/*
 * Runs the start-up from the splash scene to the lobby on simulated frames and checks what each
 * stage leaves behind. Loading the splash creates the persistent root, which reads the system
 * language at once but loads the weapon table and sets the frame rate only when it starts on the
 * first frame. The splash then shows the progress of the lobby load and holds the lobby back for
 * about five seconds. Other tests cover a repeated splash, a copied root, the log switch and the
 * keys found in the store afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/audio/AudioManager.h"
#include "framework/startup/GameConst.h"
#include "framework/startup/LoadingOnces.h"
#include "framework/startup/Splash.h"
#include "platform/Platform.h"
#include "scenes/LoadingOnceResource.h"
#include "support/Sim.h"

namespace {

class StartUp : public ::testing::Test {
protected:
    sim::Sim sim;
    // Dereferences without a check, so a name that is not in the scene crashes the test instead of
    // failing it.
    engine::Image& image(const char* name) { return *sim.find(name)->getComponent<engine::Image>(); }
    std::size_t roots() { return engine::findObjectsOfType<LoadingOnces>(true).size(); }
    // The language has to be set before the scene loads, because the root has already chosen its
    // own by the time the load returns.
    void boot(const std::string& systemLanguage = "English") {
        platform::headlessSystemInfo().setSystemLanguage(systemLanguage);
        sim.load("Splash");
    }
};

TEST_F(StartUp, TheSplashLeadsToTheLobbyAfterFiveSecondsWithOneRootThatStays) {
    boot();
    ASSERT_EQ(roots(), 1u);
    // Kept only to compare identity after the scene change: the root must be the same object, not
    // a new one in its place.
    const LoadingOnces* root = LoadingOnces::Instance.get();
    ASSERT_NE(sim.find("LoadingOnces"), nullptr);
    EXPECT_EQ(image("Fill").fillAmount(), 0.f);

    sim.frames(1);  // the root starts and the lobby load begins
    ASSERT_TRUE(Splash::instance && Splash::instance->async);
    const float began = Splash::instance->time;
    float shownMost = 0.f;
    // The limit of ten seconds ends the loop if the lobby fails to come, and the scene check after
    // it then reports that.
    while (sim.scene() == "Splash" && engine::Time::time() < 10.f) {
        const float fill = image("Fill").fillAmount();
        if (fill < 1.f) {
            // Any fill short of full is at most 0.9, so the bar jumps from there to 1 without
            // values between.
            EXPECT_LE(fill, 0.9f);
        }
        shownMost = std::max(shownMost, fill);
        sim.frames(1);
    }
    EXPECT_EQ(sim.scene(), "Start");
    // The wait is 5.1 seconds, less a small allowance for float rounding. The upper bound allows
    // two frames of a sixtieth of a second for the scene change.
    EXPECT_GE(engine::Time::time() - began, 5.1f - 1e-4f);
    EXPECT_LT(engine::Time::time() - began, 5.1f + 2.f / 60.f);
    EXPECT_EQ(shownMost, 1.f);  // the bar was drawn full before the lobby came

    EXPECT_EQ(roots(), 1u);
    EXPECT_TRUE(LoadingOnces::Instance.is(root));
    EXPECT_NE(sim.find("LoadingOnces"), nullptr);
    EXPECT_TRUE(AudioManager::instance);
    // The splash goes away with its scene, while the root and the audio manager outlive it.
    EXPECT_FALSE(Splash::instance);
    for (const char* canvas : {"UIRootBack", "UIRootFront", "UIRootHelp"}) EXPECT_NE(sim.find(canvas), nullptr) << canvas;
}

TEST_F(StartUp, TheBarFillsAsTheLoadAndTheClockAllowAndItsMarksTurnGreenInTurn) {
    boot();
    sim.frames(1);
    const engine::Color green{0.f, 1.f, 0.f, 1.f};
    sim.seconds(0.5f);
    EXPECT_GT(image("Fill").fillAmount(), 0.f);
    EXPECT_EQ(image("Start").color(), green);
    EXPECT_NE(image("CheckpointA").color(), green);
    sim.seconds(2.f);  // about half way: the marker is past 256 of 666
    // By the clock the fill is 0.9 * 2.5 / 5 = 0.45, which puts the marker near 666 * 0.45 + 24 =
    // 324: beyond checkpoint A and short of B.
    EXPECT_NEAR(image("Fill").fillAmount(), 0.9f * 2.5f / 5.f, 0.02f);
    EXPECT_EQ(image("CheckpointA").color(), green);
    EXPECT_NE(image("CheckpointB").color(), green);
    sim.seconds(2.f);
    EXPECT_EQ(image("CheckpointB").color(), green);
    const auto marker = sim.find("SliderContent")->getComponent<engine::RectTransform>()->anchoredPosition();
    // The marker follows the drawn fill with a fixed offset of 24, so after about 4.5 seconds and
    // a fill near 0.81 it stands near 563.
    EXPECT_NEAR(marker.x, 666.f * image("Fill").fillAmount() + 24.f, 1e-3f);
}

TEST_F(StartUp, TheRootLoadsTheTableSetsTheFrameRateAndRecordsTheScreen) {
    // Starts from another rate, so the 60 read later must have been set by the root.
    engine::Time::setTargetFrameRate(30);
    boot();
    EXPECT_TRUE(GameConst::GetInstance().WeaponMessageDeci().empty());  // not before the root starts
    EXPECT_EQ(LoadingOnces::Instance->currentGameLanguage, GameLanguage::English);
    sim.frames(1);
    EXPECT_EQ(GameConst::GetInstance().WeaponMessageDeci().size(), 18u);
    EXPECT_EQ(engine::Time::targetFrameRate(), 60);
    EXPECT_FLOAT_EQ(LoadingOnces::Instance->screenWidth, 1334.f);
    EXPECT_FLOAT_EQ(LoadingOnces::Instance->screenHeight, 750.f);
    EXPECT_TRUE(LoadingOnces::Instance->DontLogGooglePlay);  // tests never sign in at start
    EXPECT_TRUE(LoadingOnces::Instance->object().isPersistent());
}

// A plain test without the fixture, since each case needs a simulated app of its own.
TEST(StartUpLanguage, TheInterfaceLanguageFollowsTheSystemLanguage) {
    struct Case {
        const char* system;
        const char* localisation;
        GameLanguage game;
    };
    // Plain "Chinese" is taken as simplified, and a language without a table, such as Korean,
    // falls back to English.
    const Case cases[] = {
        {"Chinese", "Chinese", GameLanguage::ChineseSimplified},
        {"ChineseSimplified", "Chinese", GameLanguage::ChineseSimplified},
        {"ChineseTraditional", "ChineseTraditional", GameLanguage::ChineseTraditional},
        {"Japanese", "Japanese", GameLanguage::Japanese},
        {"Portuguese", "Portuguese", GameLanguage::Portuguese},
        {"Korean", "English", GameLanguage::English},
        {"English", "English", GameLanguage::English},
    };
    for (const Case& c : cases) {
        // Built and destroyed once per case, so each language goes through a start-up of its own.
        sim::Sim run;
        platform::headlessSystemInfo().setSystemLanguage(c.system);
        run.load("Splash");
        run.frames(1);
        EXPECT_EQ(platform::localization().language(), c.localisation) << c.system;
        EXPECT_EQ(LoadingOnces::Instance->currentGameLanguage, c.game) << c.system;
        EXPECT_FALSE(run.logged("localisation")) << c.system;  // every table is there
        // A text equal to its own key would mean the table has no entry for it.
        EXPECT_NE(platform::localization().text("LanguageName"), "LanguageName") << c.system;
    }
}

TEST_F(StartUp, ASecondSplashMakesNoSecondRootAndWaits) {
    boot();
    sim.seconds(6.f);
    ASSERT_EQ(sim.scene(), "Start");
    const LoadingOnces* root = LoadingOnces::Instance.get();
    sim.load("Splash");
    // Longer than the 5.1 seconds the first start took, so a lobby load would have shown by now.
    sim.seconds(8.f);
    EXPECT_EQ(sim.scene(), "Splash");  // only a new root would ask it to load the lobby
    EXPECT_EQ(roots(), 1u);
    EXPECT_TRUE(LoadingOnces::Instance.is(root));
}

TEST_F(StartUp, ACopyOfTheRootRemovesItself) {
    boot();
    const LoadingOnces* root = LoadingOnces::Instance.get();
    engine::Object& copy = engine::instantiate(*engine::Resources::load(scenes::kLoadingOnceResource));
    // The plain reference must not be used once the copy is gone. This handle can still be asked,
    // and turns false when the object is destroyed.
    const engine::Ref<engine::Object> copyRef(copy);
    sim.frames(2);
    EXPECT_FALSE(copyRef);
    EXPECT_EQ(roots(), 1u);
    EXPECT_TRUE(LoadingOnces::Instance.is(root));
    // The copy's short life must not disturb the table the first root loaded.
    EXPECT_EQ(GameConst::GetInstance().WeaponMessageDeci().size(), 18u);
}

TEST_F(StartUp, TheRootSwitchesTheLogOffWhenItsSceneValueSaysSo) {
    scenes::loadingOnceSettings().isLogEnabled = false;
    boot();
    // The settings are shared between tests, so the value is put back at once. The root has read
    // it during the load, which is why the log is still off below.
    scenes::loadingOnceSettings().isLogEnabled = true;
    EXPECT_FALSE(engine::Log::enabled());
    engine::Log::info("not kept");
    EXPECT_FALSE(sim.logged("not kept"));
}

TEST_F(StartUp, BootingToTheLobbyWritesNothingButTheLobbysFirstRunValues) {
    boot();
    // Enough to pass the 5.1 second splash and let the lobby write its first values.
    sim.seconds(6.f);
    ASSERT_EQ(sim.scene(), "Start");
    std::vector<std::string> keys;
    for (const engine::StoreEntry& entry : sim.store().entries()) keys.push_back(entry.key);
    // The lobby's counters, equipment, bike ownership, selected track, avatar and daily calendar;
    // nothing of the start-up's own.
    EXPECT_EQ(keys, (std::vector<std::string>{"Day1Bonus", "Day2Bonus", "Day3Bonus", "Day4Bonus", "HaveFinishedTimeRace", "SelectedTrack",
                                              "SelfHeadIndex", "Tickets", "ammos", "batSelect", "bikeColor", "boosts",
                                              "day2Time", "day3Time", "day4Time", "helmets", "lastPlayed", "missile",
                                              "pistolSelect", "shields", "shirtColor", "timers", "weapon"}));
}

}  // namespace
