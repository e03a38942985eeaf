/*
 * Turns raw input into begin, move, cancel, end and stationary events that carry an id and a
 * place. SharedHandler hands out the instance held in the static handler, and onFrame picks one
 * source per frame: the mouse on a desktop when stimulateMouseTouches is set, real touches
 * otherwise. Listeners stay on the slots until onQuit removes them and destroys the object. The
 * statics return to their defaults through the reset at the top.
 */
#include "frontend/widgets/TouchHandler.h"

#include "engine/core/Input.h"
#include "engine/core/Object.h"
#include "engine/core/Statics.h"
#include "engine/ui/Screen.h"

namespace {
const engine::StaticReset resetTouchHandler{[] {
    TouchHandler::handler.reset();
    TouchHandler::stimulateMouseTouches = false;
    TouchHandler::frequency = 20.f;
}};

// At a screen height of 720, a y of 700 becomes 20; x is unchanged.
glm::vec2 fromTop(glm::vec2 position) { return {position.x, engine::Screen::height() - position.y}; }

bool onScreen(glm::vec2 position) {
    return position.x >= 0.f && position.y >= 0.f && position.x <= engine::Screen::width() &&
           position.y <= engine::Screen::height();
}
}  // namespace

TouchHandler& TouchHandler::SharedHandler() {
    if (TouchHandler* live = handler.get()) return *live;
    auto owner = engine::Object::create("TouchHandler");
    TouchHandler& made = owner->addComponent<TouchHandler>();
    engine::Object& object = engine::spawn(std::move(owner));
    engine::dontDestroyOnLoad(object);
    handler = &made;
    return made;
}

void TouchHandler::onDestroy() { engine::clearIfSelf(handler, this); }

void TouchHandler::onFrame() {
    if (engine::Input::isDesktop() && stimulateMouseTouches) dispatchMouse();
    else dispatchTouches();
}

void TouchHandler::dispatchMouse() {
    const glm::vec2 at = fromTop(engine::Input::mousePosition());
    // A press or release of button 2 keeps this frame from also sending the move or cancel with id
    // -1.
    bool middleButton = false;
    for (int button = 0; button <= 2; ++button) {
        if (engine::Input::getMouseButtonDown(button)) {
            onTouchesBegin.invoke(button, at);
            middleButton = middleButton || button == 2;
        }
        if (engine::Input::getMouseButtonUp(button)) {
            onTouchesEnded.invoke(button, at);
            middleButton = middleButton || button == 2;
        }
    }
    if (middleButton) return;
    // Id -1 stands for the pointer itself, as the buttons take 0 to 2. The bounds check uses the
    // unflipped position, and a moving pointer reports a move even off screen.
    if (engine::Input::getAxis("Mouse X") != 0.f || engine::Input::getAxis("Mouse Y") != 0.f)
        onTouchesMoved.invoke(-1, at);
    else if (!onScreen(engine::Input::mousePosition()))
        onTouchesCancelled.invoke(-1, at);
}

void TouchHandler::dispatchTouches() {
    for (int i = 0; i < engine::Input::touchCount(); ++i) {
        const engine::Touch touch = engine::Input::touch(i);
        const glm::vec2 at = fromTop(touch.position);
        switch (touch.phase) {
            case engine::TouchPhase::Began: onTouchesBegin.invoke(touch.id, at); break;
            case engine::TouchPhase::Moved: onTouchesMoved.invoke(touch.id, at); break;
            case engine::TouchPhase::Cancelled: onTouchesCancelled.invoke(touch.id, at); break;
            case engine::TouchPhase::Ended: onTouchesEnded.invoke(touch.id, at); break;
            case engine::TouchPhase::Stationary: onTouchesStationary.invoke(touch.id, at); break;
        }
    }
}

void TouchHandler::onQuit() {
    for (TTouches* slot : {&onTouchesBegin, &onTouchesMoved, &onTouchesCancelled, &onTouchesEnded, &onTouchesStationary})
        slot->removeAllListeners();
    engine::destroy(object());
}
