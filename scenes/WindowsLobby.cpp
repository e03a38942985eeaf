/*
 * Turns three canvases already in the lobby scene into the roots of the window stack, then spawns
 * the stack controller and the toast canvas as objects of their own.
 */
#include "engine/core/Object.h"
#include "framework/windows/GameUIRoot.h"
#include "framework/util/GameUtility.h"
#include "framework/windows/UIMainController.h"
#include "scenes/FrameworkObjects.h"
#include "scenes/Windows.h"
#include "scenes/WindowsWidgets.h"

namespace scenes {

void addLobbyWindowStack(engine::Object& back, engine::Object& front, engine::Object& help) {
    // A canvas that already has a GameUIRoot keeps it, so none gets a second.
    for (engine::Object* canvasObject : {&back, &front, &help})
        if (!canvasObject->getComponent<GameUIRoot>()) canvasObject->addComponent<GameUIRoot>();
    // The roots are in place before the controller enters the scene.
    auto controller = engine::Object::create("UIMainController");
    controller->addComponent<UIMainController>();
    engine::spawn(std::move(controller));

    // Toasts go on top of every window.
    auto utility = widgets::canvas("UIUtility", 3);
    adaptToScreen(*utility);
    utility->addComponent<GameUtility>();
    engine::spawn(std::move(utility));
}

}  // namespace scenes
