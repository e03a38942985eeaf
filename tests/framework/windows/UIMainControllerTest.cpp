// The lobby's window stack: the notifications in their order, parking on the back canvas, the
// return to a window already open, clearing, the overlay stack and the double-Back quit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "framework/windows/GameUIRoot.h"
#include "framework/windows/UIBaseWindow.h"
#include "framework/windows/UIMainController.h"
#include "framework/windows/UIWindowManager.h"
#include "framework/windows/UIWindowPanel.h"
#include "support/Sim.h"

namespace {

// Each test gets its own simulation of the lobby scene with an empty stack. Tests drive the
// controller directly or by taps and keys, then compare the logged notifications, the canvas a
// window hangs on and the stack's contents.
class WindowStack : public ::testing::Test {
protected:
    static sim::SimOptions lobby() {
        sim::SimOptions options;
        options.scene = "Start";
        return options;
    }

    void SetUp() override {
        // The controller must exist as soon as the scene is loaded, before a frame has run. A
        // failure here keeps the test body from running, so stack() never dereferences an empty
        // instance.
        ASSERT_TRUE(UIMainController::instance);
        sim.frames(1);
        // Start-up lines are dropped, so the first notes() of a test holds nothing but what the
        // test caused.
        engine::Log::clear();
    }

    UIMainController& stack() { return *UIMainController::instance; }

    // The stack's notifications since the last call, as "Window: notification".
    std::vector<std::string> notes() {
        std::vector<std::string> out;
        // Seven is the length of "window ", so "window GameMenu: OnWindowEnable" becomes
        // "GameMenu: OnWindowEnable". Lines without that word are skipped, but the clear below
        // drops them too.
        for (const std::string& line : engine::Log::lines())
            if (auto at = line.find("window "); at != std::string::npos) out.push_back(line.substr(at + 7));
        engine::Log::clear();
        return out;
    }

    // Walks from the window to its panel and on to the canvas. The result is empty for a panel
    // that is on no canvas. The type must have a template, because the window is used without a
    // null check.
    static std::string canvasOf(UIType type) {
        UIBaseWindow* window = UIWindowManager::GetInstance().GetWindow(type);
        const engine::Object* panel = window->object().parent();
        return panel && panel->parent() ? panel->parent()->name() : "";
    }

    // Asks for the whole chain of parents, so a window under a hidden panel or canvas counts as
    // not shown. GetWindow makes a window not yet made, so this suits types the test has already
    // used.
    static bool shown(UIType type) {
        return UIWindowManager::GetInstance().GetWindow(type)->object().activeInHierarchy();
    }

    // Built with the fixture, before SetUp runs, which is why lobby() is static and needs no
    // finished object.
    sim::Sim sim{lobby()};
};

TEST_F(WindowStack, APushCoversTheTopWindowAndAPopUncoversIt) {
    stack().Push(UIType::GameMenu);
    EXPECT_EQ(notes(), (std::vector<std::string>{"GameMenu: OnWindowEnable"}));
    EXPECT_EQ(canvasOf(UIType::GameMenu), "UIRootFront");

    stack().Push(UIType::StartGame);
    // The covered window is told before the new one. OnWindowExit means covered and OnWindowEnter
    // uncovered, while OnWindowEnable and OnWindwoDisable mark joining and leaving the stack.
    EXPECT_EQ(notes(), (std::vector<std::string>{"GameMenu: OnWindowExit", "StartGame: OnWindowEnable"}));
    EXPECT_EQ(canvasOf(UIType::GameMenu), "UIRootBack");
    EXPECT_TRUE(shown(UIType::GameMenu));  // parked, still visible behind
    EXPECT_EQ(canvasOf(UIType::StartGame), "UIRootFront");
    EXPECT_EQ(stack().GetCurrentUIType(), UIType::StartGame);

    stack().Pop();
    EXPECT_EQ(notes(), (std::vector<std::string>{"StartGame: OnWindwoDisable", "GameMenu: OnWindowEnter"}));
    EXPECT_FALSE(shown(UIType::StartGame));
    EXPECT_EQ(canvasOf(UIType::GameMenu), "UIRootFront");
    EXPECT_EQ(stack().GetCurrentUIType(), UIType::GameMenu);

    stack().Pop();
    EXPECT_EQ(notes(), (std::vector<std::string>{"GameMenu: OnWindwoDisable"}));
    EXPECT_EQ(stack().GetCurrentUIType(), UIType::UnKnown);
    stack().Pop();  // an empty stack stays as it is
    EXPECT_TRUE(notes().empty());
}

TEST_F(WindowStack, PushingATypeAlreadyOnTheStackReturnsToIt) {
    stack().Push(UIType::GameMenu);
    stack().Push(UIType::StartGame);
    stack().Push(UIType::SelfProfile);
    notes();
    // The windows above are popped one by one, so StartGame is uncovered for a moment
    // (OnWindowEnter) before it is popped itself. SelfProfile adds no line to the expected list,
    // so its hiding is checked through shown().
    stack().Push(UIType::GameMenu);
    EXPECT_FALSE(shown(UIType::SelfProfile));
    EXPECT_EQ(notes(), (std::vector<std::string>{"StartGame: OnWindowEnter", "StartGame: OnWindwoDisable",
                                                 "GameMenu: OnWindowEnter"}));
    EXPECT_EQ(stack().Stack(), (std::vector<UIType>{UIType::GameMenu}));
    EXPECT_TRUE(UIMainController::instance->uiRootBack->empty());

    stack().PopTo(UIType::ShopPlane);  // not on the stack: pushed
    EXPECT_EQ(stack().Stack(), (std::vector<UIType>{UIType::GameMenu, UIType::ShopPlane}));
}

TEST_F(WindowStack, ClearHidesTheFrontAndBackWindows) {
    stack().Push(UIType::GameMenu);
    stack().Push(UIType::StartGame);
    notes();
    stack().Clear();
    // The front window goes first, then the parked one. Unlike repeated pops, clearing never
    // uncovers GameMenu, so no OnWindowEnter appears.
    EXPECT_EQ(notes(), (std::vector<std::string>{"StartGame: OnWindwoDisable", "GameMenu: OnWindwoDisable"}));
    EXPECT_FALSE(shown(UIType::GameMenu));
    EXPECT_FALSE(shown(UIType::StartGame));
    EXPECT_EQ(stack().GetCurrentUIType(), UIType::UnKnown);
    // The stack works on after a clear.
    stack().Push(UIType::GameMenu);
    EXPECT_EQ(notes(), (std::vector<std::string>{"GameMenu: OnWindowEnable"}));
    EXPECT_TRUE(shown(UIType::GameMenu));
}

TEST_F(WindowStack, ReplaceSwapsTheTopWindow) {
    stack().Push(UIType::GameMenu);
    notes();
    stack().Replace(UIType::StartGame);
    // The old window leaves before the new one comes. It is disabled, not parked, so there is no
    // OnWindowExit and the stack keeps its depth of one.
    EXPECT_EQ(notes(), (std::vector<std::string>{"GameMenu: OnWindwoDisable", "StartGame: OnWindowEnable"}));
    EXPECT_EQ(stack().Stack(), (std::vector<UIType>{UIType::StartGame}));
}

TEST_F(WindowStack, WindowsAreWrappedInTheirPanelsAndTheFrontCanvasFollowsThePush) {
    UIBaseWindow* window = UIWindowManager::GetInstance().GetWindow(UIType::ShopPlane);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->object().name(), "ShopPlane");
    ASSERT_TRUE(window->uiWindowPanel);
    EXPECT_EQ(window->uiWindowPanel->object().name(), "ShopPlanePanel");
    EXPECT_EQ(window->GetUIType(), UIType::ShopPlane);
    EXPECT_EQ(UIWindowManager::GetInstance().GetWindow(UIType::ShopPlane), window);  // made once

    stack().Push(UIType::ShopPlane);
    EXPECT_EQ(sim.find("UIRootFront")->getComponent<engine::Canvas>()->renderMode(),
              engine::RenderMode::ScreenSpaceCamera);
}

TEST_F(WindowStack, TheOverlayStackShowsOnTheHelpCanvasWithoutParking) {
    stack().HttpPop();  // empty: nothing happens
    stack().HttpPush(UIType::MoreGame);
    EXPECT_EQ(canvasOf(UIType::MoreGame), "UIRootHelp");
    EXPECT_EQ(stack().HttpGetCurrentUIType(), UIType::MoreGame);
    // The overlay stack is separate: its window does not show up as the current one of the main
    // stack.
    EXPECT_EQ(stack().GetCurrentUIType(), UIType::UnKnown);
    stack().HttpPop();
    EXPECT_FALSE(shown(UIType::MoreGame));
    EXPECT_EQ(stack().HttpGetCurrentUIType(), UIType::UnKnown);
}

TEST_F(WindowStack, ButtonsOfTheLobbyDriveTheStackAsAFingerWould) {
    ASSERT_TRUE(sim.tap("Button_Setting"));
    EXPECT_NE(sim.find("Setting"), nullptr);
    // The open window lies over the lobby's buttons.
    EXPECT_EQ(sim.tapResult("Button_Rank").coveredBy, "UIRootFront/SettingPanel/Setting");
    EXPECT_EQ(stack().Stack(), (std::vector<UIType>{UIType::Setting}));
    ASSERT_TRUE(sim.tap("Button_Close"));
    // The search skips inactive objects, so null means the window is closed, not necessarily
    // destroyed.
    EXPECT_EQ(sim.find("Setting"), nullptr);
    ASSERT_TRUE(sim.tap("Button_Rank"));
    EXPECT_EQ(stack().Stack(), (std::vector<UIType>{UIType::LeaderBoard}));
    ASSERT_TRUE(sim.tap("Button_LeaderBoardBack"));
    EXPECT_EQ(stack().GetCurrentUIType(), UIType::UnKnown);
    // Play opens the lobby's own level panel; nothing is stacked for it.
    ASSERT_TRUE(sim.tap("Button_Play"));
    EXPECT_NE(sim.find("MapLevelScr"), nullptr);
    EXPECT_TRUE(stack().Stack().empty());
    ASSERT_TRUE(sim.tap("Button_MapBack"));
    ASSERT_TRUE(sim.tap("Button_Home"));
    EXPECT_EQ(stack().GetCurrentUIType(), UIType::UnKnown);
}

TEST_F(WindowStack, AParkedWindowTakesNoTapUntilItIsOnTopAgain) {
    stack().Push(UIType::GameMenu);
    stack().Push(UIType::StartGame);
    // Both close buttons sit at one spot: the finger meets the lobby stand-in's.
    EXPECT_EQ(sim.tapResult("GameMenuClose").coveredBy, "UIRootFront/StartGamePanel/StartGame/StartGameClose");
    // The covered button must not have closed anything, so both windows are still stacked.
    EXPECT_EQ(stack().Stack(), (std::vector<UIType>{UIType::GameMenu, UIType::StartGame}));
    // The order matters: closing StartGame brings GameMenu back to the front canvas, and its own
    // button can be reached only then.
    ASSERT_TRUE(sim.tap("StartGameClose"));
    ASSERT_TRUE(sim.tap("GameMenuClose"));
    EXPECT_TRUE(stack().Stack().empty());
}

TEST_F(WindowStack, BackTwiceWithinHalfASecondQuits) {
    sim.key(engine::Key::Back);
    // A single press just starts the half-second wait. With the 24 frames below, 26 frames or
    // about 0.43 s pass before the second press, which is inside the limit.
    sim.frames(2);
    EXPECT_FALSE(sim.app().hasQuit());
    sim.frames(24);  // 0.4 s after the first press
    sim.key(engine::Key::Back);
    sim.frames(2);
    EXPECT_TRUE(sim.app().hasQuit());
}

TEST_F(WindowStack, BackTwiceMoreThanHalfASecondApartDoesNotQuitButStartsAnewWindow) {
    stack().Push(UIType::GameMenu);
    sim.key(engine::Key::Back);
    sim.frames(36);  // 0.6 s
    sim.key(engine::Key::Back);
    sim.frames(2);
    EXPECT_FALSE(sim.app().hasQuit());
    EXPECT_EQ(stack().GetCurrentUIType(), UIType::GameMenu);  // Back never pops a window
    // These frames and the two before them make about 0.37 s since the second press. The third
    // press quits because the late second one counted as a new first press.
    sim.frames(20);
    sim.key(engine::Key::Back);
    sim.frames(2);
    EXPECT_TRUE(sim.app().hasQuit());
}

TEST_F(WindowStack, TheFactoryMakesWindowsAnewAfterTheSceneIsLoadedAgain) {
    stack().Push(UIType::GameMenu);
    // A Ref is held because loading the scene destroys the window: it then tests false, where a
    // plain pointer would dangle.
    engine::Ref<UIBaseWindow> before = UIWindowManager::GetInstance().GetWindow(UIType::GameMenu);
    sim.load("Start");
    sim.frames(1);
    EXPECT_FALSE(before);
    UIBaseWindow* after = UIWindowManager::GetInstance().GetWindow(UIType::GameMenu);
    ASSERT_NE(after, nullptr);
    EXPECT_FALSE(after->object().parent()->parent());  // not on any canvas until pushed
    EXPECT_EQ(UIMainController::instance->GetCurrentUIType(), UIType::UnKnown);
    // The instance is fetched anew, since the load replaced the controller along with its scene.
    UIMainController::instance->Push(UIType::GameMenu);
    EXPECT_EQ(canvasOf(UIType::GameMenu), "UIRootFront");
}

TEST_F(WindowStack, AWindowWithoutATemplateIsNotMade) {
    EXPECT_EQ(UIWindowManager::GetInstance().GetWindow(UIType::UnKnown), nullptr);
    EXPECT_TRUE(sim.logged("window UnKnown has no template"));
    stack().Push(UIType::UnKnown);
    EXPECT_EQ(stack().GetCurrentUIType(), UIType::UnKnown);
    // The current type is UnKnown for an empty stack as well, so only the list itself proves that
    // nothing was pushed.
    EXPECT_TRUE(stack().Stack().empty());
}

TEST(WindowStackSetUp, AControllerWithoutItsCanvasesSaysSoAndDoesNothing) {
    // A plain simulation, not the fixture, because the lobby scene would bring the canvases along.
    // Push must then return without using them.
    sim::Sim sim;
    auto holder = engine::Object::create("UIMainController");
    auto& controller = holder->addComponent<UIMainController>();
    engine::spawn(std::move(holder));
    EXPECT_TRUE(sim.logged("window stack: no canvas \"UIRootBack\""));
    controller.Push(UIType::GameMenu);
    EXPECT_EQ(controller.GetCurrentUIType(), UIType::UnKnown);
}

}  // namespace
