#pragma once
#include "engine/core/Ref.h"
#include "engine/core/System.h"

namespace engine {

class Object;

namespace detail {
// Makes sure the running App has the system that delivers presses on colliders.
void ensureMousePressDispatch();
}  // namespace detail

// Presses of the pointer (the first touch) on a collider of the scene, as the main camera sees it.
// A component implements it beside engine::Component. A press that begins over the collider tells
// the handlers on the collider's object; its release goes to that same object's handlers wherever
// the finger lifts.
class MousePressHandler {
public:
    MousePressHandler() { detail::ensureMousePressDispatch(); }
    MousePressHandler(const MousePressHandler&) = default;
    virtual ~MousePressHandler() = default;
    virtual void onMouseDown() {}
    virtual void onMouseUp() {}
};

// At the start of each frame, after the input: a new first touch is cast from the main camera
// (triggers included) and its press delivered; the end of that touch delivers the release.
class MousePressSystem : public System {
public:
    static MousePressSystem* ensure();

    void frameBegin() override;
    void sceneUnloaded() override { pressed_.reset(); }

private:
    Ref<Object> pressed_;
};

}  // namespace engine
