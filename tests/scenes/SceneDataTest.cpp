// The scenes carry the framework's components where the game places them, and what depends on
// them works: a lobby reached from a stopped ride runs again, the ride has its sounds.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/media/AudioSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"
#include "framework/audio/AudioManager.h"
#include "framework/audio/RandomBgManager.h"
#include "framework/loading/GameController.h"
#include "framework/loading/GameManager.h"
#include "framework/startup/Splash.h"
#include "framework/startup/bikeSelection.h"
#include "framework/toasts/MessagePlane.h"
#include "framework/util/GameUtility.h"
#include "framework/windows/GameUIRoot.h"
#include "framework/windows/UIAdaptation.h"
#include "framework/windows/UIMainController.h"
#include "ride/bike/tiltControl.h"
#include "tests/ride/RideKit.h"
#include "support/Sim.h"

namespace {

// Counts components on inactive objects as well, so a window that starts hidden still counts as
// placed in its scene.
template <class T>
int countOf() {
    return static_cast<int>(engine::findObjectsOfType<T>(true).size());
}

// The root canvases of the scene, enabled or not.
std::vector<engine::Canvas*> rootCanvases() {
    std::vector<engine::Canvas*> out;
    for (engine::Canvas* canvas : engine::findObjectsOfType<engine::Canvas>(true))
        if (canvas->isRootCanvas()) out.push_back(canvas);
    return out;
}

TEST(SceneData, EachSceneCarriesTheFrameworkComponentsPlacedInIt) {
    struct Case {
        const char* scene;
        const char* component;
        // The count is stored as a function because no scene is loaded while the table is built.
        // It runs later, once the row's own simulation stands.
        std::function<int()> count;
        int expected;
    };
    const Case cases[] = {
        {"Splash", "Splash", countOf<Splash>, 1},
        {"Start", "bikeSelection", countOf<bikeSelection>, 1},
        {"Start", "AudioManager", countOf<AudioManager>, 1},
        {"Start", "UIMainController", countOf<UIMainController>, 1},
        {"Start", "GameUIRoot", countOf<GameUIRoot>, 3},
        {"Start", "GameUtility", countOf<GameUtility>, 1},
        {"desert", "bikeSelection", countOf<bikeSelection>, 1},
        {"desert", "AudioManager", countOf<AudioManager>, 1},
        {"desert", "RandomBgManager", countOf<RandomBgManager>, 1},
        {"desert", "GameController", countOf<GameController>, 1},
        {"desert", "GameManager", countOf<GameManager>, 1},
        {"desert", "MessagePlane", countOf<MessagePlane>, 1},
        {"desert", "GameUtility", countOf<GameUtility>, 1},
    };
    // Every row starts a fresh simulation directly in its scene, so nothing carried over from
    // another scene can add to the count.
    for (const auto& c : cases) {
        sim::SimOptions options;
        options.scene = c.scene;
        sim::Sim sim{std::move(options)};
        EXPECT_EQ(c.count(), c.expected) << c.component << " in " << c.scene;
    }
}

TEST(SceneData, EveryLobbyCanvasMatchesAScreenWiderThanSixteenByNineByItsHeight) {
    sim::Sim sim;
    // The size is set before the scene loads, so the canvases are made for it. 2436 by 1125 is
    // about 2.17 to 1, wider than 16 by 9, which is about 1.78.
    engine::Screen::setSize(2436.f, 1125.f);
    sim.load("Start");
    sim.frames(1);
    const std::vector<engine::Canvas*> canvases = rootCanvases();
    ASSERT_GE(canvases.size(), 5u);
    for (const engine::Canvas* canvas : canvases) {
        EXPECT_NE(canvas->object().getComponent<UIAdaptation>(), nullptr) << canvas->object().name();
        // Matching by height gives 1125 / 750 = 1.5. The width plays no part in this figure.
        EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1125.f / 750.f) << canvas->object().name();
    }
    // Scaled alike, an open window still lies over the lobby's buttons.
    ASSERT_TRUE(sim.tap("Button_Setting"));
    // The result holds the path of whatever lies over the button. A find anchored at position 0
    // returns 0 only when the path begins with the settings window, so deeper children of it are
    // accepted too.
    const std::string cover = sim.tapResult("Button_Rank").coveredBy;
    EXPECT_EQ(cover.rfind("UIRootFront/SettingPanel/Setting", 0), 0u) << cover;
}

TEST(SceneData, TheLobbyReachedFromAStoppedRideRunsAgainAndLeadsBackIntoARide) {
    sim::SimOptions options;
    options.scene = "desert";
    sim::Sim sim{std::move(options)};
    // Waits until the ride has handed over the steering, so the pause button is pressed in a
    // running ride.
    ASSERT_TRUE(sim.runUntil([] { return tiltControl::startTiltAfterCam; }, 10.f));
    ASSERT_TRUE(sim.tap("Button_Pause"));
    // The stopped clock is the condition under test: if the lobby kept a scale of 0, its scaled
    // timers would stand still.
    ASSERT_EQ(engine::Time::timeScale(), 0.f);
    ASSERT_TRUE(sim.tap("Button_Menu"));
    sim.frames(2);
    ASSERT_EQ(sim.scene(), "Start");
    EXPECT_EQ(engine::Time::timeScale(), 1.f);
    ASSERT_TRUE(sim.tap("Button_Play"));  // the level panel
    ASSERT_TRUE(sim.tap("Button_Play"));
    // Leaving the lobby within six simulated seconds shows that loading proceeds again after the
    // stop.
    EXPECT_TRUE(sim.runUntil([&] { return sim.scene() == "desert"; }, 6.f));
}

TEST(SceneData, TheRideOpensWithAnAmbientClipAndPlaysAnotherEveryThirtySecondsAndItsButtonsClick) {
    sim::SimOptions options;
    options.scene = "desert";
    sim::Sim sim{std::move(options)};
    // Counts the recorded plays by the object they came from, whichever clip was chosen.
    const auto ambientPlays = [] {
        int n = 0;
        for (const engine::AudioPlay& play : engine::AudioSystem::get().plays())
            if (play.source == "RandomBgManager") ++n;
        return n;
    };
    sim.frames(1);
    EXPECT_EQ(ambientPlays(), 1);
    ridekit::withoutRivals();  // alone, the rider is still riding after half a minute
    // Goes just past the thirty second mark, so exactly one more clip is due: one at the start and
    // one now.
    sim.seconds(30.5f);
    EXPECT_EQ(ambientPlays(), 2);
    // The level canvas clicks on its own source, once a press.
    ASSERT_TRUE(sim.tap("Button_Pause"));
    ASSERT_TRUE(sim.tap("Button_Retry"));
    // Two presses, pause and retry, must give two clicks. A second sound source answering the same
    // press would raise the count.
    EXPECT_EQ(engine::AudioSystem::get().count("Sound_Button"), 2);
}

}  // namespace
