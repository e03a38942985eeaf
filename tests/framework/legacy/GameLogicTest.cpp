// The older flow's controller: the scene buttons' events, Escape by scene and ride state, and one
// controller for the whole run.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "LegacyScenes.h"
#include "engine/core/Input.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenEvents.h"
#include "framework/legacy/GameLogic.h"
#include "framework/legacy/GameValue.h"
#include "framework/loading/LoadingScenesManager.h"
#include "framework/startup/LoadingOnces.h"
#include "platform/Platform.h"
#include "scenes/promotion/PromotionScenes.h"
#include "support/Sim.h"

namespace {

using legacytest::kLevelScene;

// A run of the older flow: its scenes, the persistent root, and the first scene loaded.
struct Flow {
    // Declared first, so the simulation is running before the constructor body registers scenes
    // and spawns the root.
    sim::Sim sim;
    // Not owned here; the object belongs to the run and outlives scene changes, so its flags can
    // be read after a button has loaded another scene.
    LoadingOnces* root = nullptr;

    // The order matters: the scenes must be known before one is loaded, and the root and whatever
    // the optional hook spawns must exist before the scene is built. An empty hook is skipped.
    explicit Flow(const std::string& scene, const std::function<void()>& before = {}) {
        legacytest::registerLegacyScenes();
        root = &sim::spawnWith<LoadingOnces>("LoadingOnce");
        if (before) before();
        sim.load(scene);
        sim.frames(1);
    }
    std::vector<GameLogic*> logics() { return engine::findObjectsOfType<GameLogic>(); }
};

TEST(GameLogic, EachButtonEventTakesItsStep) {
    struct Case {
        const char* button;
        std::string scene;          // afterwards
        std::string currentScene;   // GameValue::s_CurrentSceneName afterwards
        bool retry, showAds, next;
        // This field and those after it default to nothing having happened, so a row is written
        // out only as far as its last field that differs.
        bool quit = false;
        bool pageShown = false;
        std::vector<std::string> urls = {};
    };
    const std::vector<Case> cases = {
        {"Button_Restart", kLevelScene, "", true, true, false},
        {"Button_MainMenu", "Start", "Menu", false, true, false},
        {"Button_BackToStart", "Start", "ab", false, false, false},
        {"Button_Next", "Start", "Menu", false, true, true},
        {"Button_Start", "Start", "", false, false, false},
        {"Button_Quit", kLevelScene, "", false, false, false, true},
        {"Button_More", kLevelScene, "", false, false, false, false, true},
        {"Button_Rate", kLevelScene, "", false, false, false, false, false, {"market://details?id=com.bikegame.rider"}},
    };
    for (const Case& c : cases) {
        // A new run for each button, so the flags, the scene name and the opened addresses of one
        // case do not leak into the next.
        Flow flow(kLevelScene, [] { scenes::spawnPromotionServices(); });
        flow.sim.frames(2);  // the more-games page has loaded
        // The count belongs to the process and keeps growing across cases, so it is the difference
        // that is compared.
        const int builds = legacytest::levelBuilds();
        ASSERT_TRUE(flow.sim.tap(c.button)) << c.button;
        flow.sim.frames(2);
        EXPECT_EQ(flow.sim.scene(), c.scene) << c.button;
        // Restart ends in the scene it began in, so the scene's name cannot show the reload; one
        // more build of the level does.
        if (c.button == std::string("Button_Restart")) {
            EXPECT_EQ(legacytest::levelBuilds(), builds + 1) << "reloaded";
        }
        // The recorded name is checked apart from the loaded scene because they can differ:
        // Button_MainMenu records "Menu" while the run lands in "Start". An empty value is what a
        // new run begins with.
        EXPECT_EQ(GameValue::s_CurrentSceneName, c.currentScene) << c.button;
        EXPECT_EQ(flow.root->isRetryCurrentLevel, c.retry) << c.button;
        EXPECT_EQ(flow.root->isShowAdsFromSettlement, c.showAds) << c.button;
        EXPECT_EQ(flow.root->isToNextLevel, c.next) << c.button;
        EXPECT_EQ(flow.sim.app().hasQuit(), c.quit) << c.button;
        EXPECT_EQ(platform::headlessWebView().visible(), c.pageShown) << c.button;
        EXPECT_EQ(platform::headlessLauncher().openedUrls(), c.urls) << c.button;
        EXPECT_TRUE(flow.sim.logged("button Clicked")) << c.button;
    }
}

TEST(GameLogic, EscapeActsByTheSceneAndThenByTheRideState) {
    struct Case {
        std::string scene;
        GameStatu state;
        std::string after;         // the scene afterwards
        std::string currentScene;  // GameValue::s_CurrentSceneName afterwards
        bool quit;
        std::vector<int> raised;
    };
    const int pause = eventId(Events::GAMEPAUSE);
    const int resume = eventId(Events::GAMECONTINUE);
    // The state is the same InGame in the first three rows, yet each has its own outcome, so there
    // the scene decides. In the level the state decides: paused resumes, riding pauses, failed or
    // completed leaves for "Start", and Init does nothing.
    const std::vector<Case> cases = {
        {"ab", GameStatu::InGame, "ab", "", true, {}},
        {"Menu", GameStatu::InGame, "Start", "ab", false, {}},
        {"Loading", GameStatu::InGame, "Loading", "", false, {}},
        {kLevelScene, GameStatu::Paused, kLevelScene, "", false, {resume}},
        {kLevelScene, GameStatu::InGame, kLevelScene, "", false, {pause}},
        {kLevelScene, GameStatu::Failed, "Start", "Menu", false, {}},
        {kLevelScene, GameStatu::Completed, "Start", "Menu", false, {}},
        {kLevelScene, GameStatu::Init, kLevelScene, "", false, {}},
    };
    for (const Case& c : cases) {
        Flow flow("mainMenu3");  // the controller comes from the older menu and stays
        flow.sim.load(c.scene);
        flow.sim.frames(1);
        // Set after the scene has loaded and run a frame, so that nothing done while it starts can
        // overwrite the state under test.
        GameValue::staus = c.state;
        std::vector<int> raised;
        // Both events are listened for in every case, so a wrong event or an extra one shows up as
        // well as a missing one.
        for (const int id : {pause, resume})
            engine::TweenEvents::addEventListener(id, [&raised](const engine::TweenEvent& e) { raised.push_back(e.id); });
        flow.sim.key(engine::Key::Back);
        // Leaves time for a scene load started by the key to finish before the scene is compared.
        flow.sim.frames(3);
        EXPECT_EQ(flow.sim.scene(), c.after) << c.scene << " " << static_cast<int>(c.state);
        EXPECT_EQ(GameValue::s_CurrentSceneName, c.currentScene) << c.scene << " " << static_cast<int>(c.state);
        EXPECT_EQ(flow.sim.app().hasQuit(), c.quit) << c.scene << " " << static_cast<int>(c.state);
        EXPECT_EQ(raised, c.raised) << c.scene << " " << static_cast<int>(c.state);
    }
}

TEST(GameLogic, OneControllerServesTheWholeRun) {
    Flow flow("ab");
    ASSERT_EQ(flow.logics().size(), 1u);
    GameLogic* first = flow.logics().front();
    EXPECT_TRUE(first->object().isPersistent());
    EXPECT_EQ(&GameLogic::Instance(), first);

    // These scenes build a GameLogic of their own, so after each load a second one has to give way
    // to the first.
    for (const char* scene : {"Menu", kLevelScene, "mainMenu3"}) {
        flow.sim.load(scene);
        flow.sim.frames(1);
        EXPECT_EQ(flow.logics(), std::vector<GameLogic*>{first}) << "the scene's own copy removed itself in " << scene;
    }
    ASSERT_TRUE(flow.sim.tap("Button_Rate"));
    // A leftover copy that still listened would have opened the page a second time.
    EXPECT_EQ(platform::headlessLauncher().openedUrls().size(), 1u) << "heard once";

    flow.sim.tap("Button_More");  // no page in this run: nothing to show, nothing breaks
    flow.sim.frames(1);
    EXPECT_FALSE(platform::headlessWebView().visible());

    // Called directly in place of a real advertisement. It ends the run, so it comes last.
    first->OnInterstitialClosed();
    flow.sim.frames(1);
    EXPECT_TRUE(flow.sim.app().hasQuit());
}

TEST(GameLogic, WithoutOneInTheSceneInstanceMakesItsOwnHolder) {
    sim::Sim sim;
    // No scene with a controller has been loaded yet, so this call has to create one.
    GameLogic& logic = GameLogic::Instance();
    EXPECT_EQ(logic.object().name(), "GameLogicContainer");
    EXPECT_TRUE(logic.object().isPersistent());
    EXPECT_EQ(&GameLogic::Instance(), &logic);
    legacytest::registerLegacyScenes();
    sim.load("Menu");
    sim.frames(1);
    // The menu's own copy gives way to the holder made earlier, just as it does to a controller
    // that came from a scene.
    EXPECT_EQ(engine::findObjectsOfType<GameLogic>(), std::vector<GameLogic*>{&logic});
}

TEST(GameValue, CountsFallBackUntilStoredAndTheOlderMenuStepNamesTheMenu) {
    {
        sim::Sim sim;
        EXPECT_EQ(GameValue::s_CurrentSceneName, "");
        EXPECT_EQ(GameValue::mapId, -1);
        EXPECT_EQ(GameValue::staus, GameStatu::Init);
        EXPECT_EQ(GameValue::GetMapLevelCount(1), 0) << "nothing stores counts: no map has levels";
        EXPECT_EQ(GameValue::GetMapEnemiesStartCount(1), 0);
        EXPECT_EQ(GameValue::GetMapMaxEnemiesCount(1), 8);
        // A level counts as last when it is equal to or above the stored count; with the fallback
        // count of 0, level 0 already is.
        EXPECT_TRUE(GameValue::IsMapLastLevel(1, 0));

        GameValue::SetMapLevelCount(1, 5);
        GameValue::SetMapEnemiesStartCount(1, 3);
        GameValue::SetMapMaxEnemiesCount(1, 12);
        EXPECT_EQ(GameValue::GetMapEnemiesStartCount(1), 3);
        EXPECT_EQ(GameValue::GetMapMaxEnemiesCount(1), 12);
        EXPECT_EQ(GameValue::GetMapMaxEnemiesCount(2), 8) << "per map";
        // With five levels stored, 4 is below the count and not last, 5 is the last, and 6 lies
        // past the end but still counts as last.
        for (const auto& [level, last] : std::vector<std::pair<int, bool>>{{4, false}, {5, true}, {6, true}})
            EXPECT_EQ(GameValue::IsMapLastLevel(1, level), last) << level;

        LoadingScenesManager::GetInstance().OnGameMainMenu();
        sim.frames(1);
        EXPECT_EQ(GameValue::s_CurrentSceneName, "Menu");
        EXPECT_EQ(sim.scene(), "Start");
    }
    // The block above has ended the first run, so this one shows that both the stored counts and
    // the static scene name are reset.
    sim::Sim fresh;
    EXPECT_EQ(GameValue::GetMapLevelCount(1), 0) << "a new run starts anew";
    EXPECT_EQ(GameValue::s_CurrentSceneName, "");
}

}  // namespace
