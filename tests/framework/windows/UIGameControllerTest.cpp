// The more-games window outside the stack, and the canvas matched to the screen's shape.
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "framework/windows/UIAdaptation.h"
#include "framework/windows/UIBaseWindow.h"
#include "framework/windows/UIGameController.h"
#include "framework/windows/UIWindowManager.h"
#include "support/Sim.h"

namespace {

TEST(UIGameController, ShowsTheMoreGamesWindowUnderItselfAndHidesItAgain) {
    sim::Sim sim;
    auto o = engine::Object::create("UIGame");
    o->addComponent<engine::RectTransform>();
    o->addComponent<engine::Canvas>();
    // The reference stays usable after the move below, because spawn takes over the object that
    // owns the component.
    auto& controller = o->addComponent<UIGameController>();
    engine::Object& holder = engine::spawn(std::move(o));
    EXPECT_EQ(UIGameController::GetInstance(), &controller);

    controller.PopMoreGame();  // none yet: nothing happens
    controller.PushMoreGame();
    UIBaseWindow* window = UIWindowManager::GetInstance().GetWindow(UIType::MoreGame);
    ASSERT_NE(window, nullptr);
    // The window hangs directly under the controller's object, with no panel between them as there
    // is in the window stack.
    EXPECT_EQ(window->object().parent(), &holder);
    EXPECT_TRUE(window->object().activeInHierarchy());
    // The window must be fitted to its holder's size once it is shown.
    EXPECT_EQ(window->getComponent<engine::RectTransform>()->size(), holder.getComponent<engine::RectTransform>()->size());

    controller.PopMoreGame();
    EXPECT_FALSE(window->object().activeSelf());
    controller.PushMoreGame();  // the same window again
    EXPECT_TRUE(window->object().activeSelf());
    // Popping merely deactivates the window, so the second push finds it through the manager and
    // does not make another.
    EXPECT_EQ(UIWindowManager::GetInstance().GetWindow(UIType::MoreGame), window);
}

TEST(UIAdaptation, MatchesHeightOnScreensWiderThanSixteenByNine) {
    // The comparison with 16:9 (1.7778) is strict. 1334 x 750 is 1.7787, just wider, and matches
    // height (1); 1280 x 720 is exactly 16:9 and matches width (0), as does 1024 x 768 at 1.33.
    for (const auto& [width, height, match] : {std::tuple{2000.f, 750.f, 1.f}, std::tuple{1334.f, 750.f, 1.f}, std::tuple{1280.f, 720.f, 0.f},
                                               std::tuple{1024.f, 768.f, 0.f}}) {
        sim::Sim sim;
        // The size is set before the spawn, so the adaptation already sees it when it starts.
        engine::Screen::setSize(width, height);
        auto o = engine::Object::create("Canvas");
        o->addComponent<engine::RectTransform>();
        o->addComponent<engine::Canvas>();
        auto& scaler = o->addComponent<engine::CanvasScaler>();
        o->addComponent<UIAdaptation>();
        engine::spawn(std::move(o));
        sim.frames(1);
        EXPECT_EQ(scaler.matchWidthOrHeight(), match) << width << " x " << height;
        EXPECT_TRUE(UIAdaptation::defaultManager);
    }
}

}  // namespace
