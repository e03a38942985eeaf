/*
 * Turns the first touch into press and release calls on scene objects. When a touch begins, a ray
 * from the main camera finds the object under it, which is remembered in pressed_ and told of the
 * press. Later frames do nothing until the touch ends or is gone, and then the remembered object
 * gets the release without a new ray.
 */
#include "engine/render/MousePress.h"

#include <vector>

#include "engine/core/App.h"
#include "engine/core/Input.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {

// The live handlers on `object` now; a hook may switch later ones off.
template <class Send>
void sendTo(Object& object, Send send) {
    // Collected before the first call, so a hook that adds or removes components does not disturb
    // the loop. A component added by a hook is not called in this round.
    std::vector<Ref<Component>> handlers;
    for (const auto& c : object.components())
        if (dynamic_cast<MousePressHandler*>(c.get())) handlers.emplace_back(c.get());
    for (const Ref<Component>& ref : handlers) {
        Component* c = ref.get();
        if (c && c->isActiveAndEnabled()) send(*dynamic_cast<MousePressHandler*>(c));
    }
}

Object* objectUnder(glm::vec2 point) {
    const Camera* camera = Camera::main();
    if (!camera) return nullptr;
    const Ray ray = camera->screenPointToRay(point);
    RaycastHit hit;
    // The ray reaches as far as the camera's far clip plane; a collider beyond it is not pressed.
    if (!Physics::raycast(ray.origin, ray.direction, camera->farClipPlane, LayerMask::kAll, hit, true)) return nullptr;
    return &hit.object();
}

}  // namespace

void detail::ensureMousePressDispatch() { MousePressSystem::ensure(); }

// Gives nullptr when there is no App, so a handler can be constructed without one.
MousePressSystem* MousePressSystem::ensure() { return App::exists() ? &App::current().system<MousePressSystem>() : nullptr; }

void MousePressSystem::frameBegin() {
    const bool touching = Input::touchCount() > 0;
    const Touch touch = touching ? Input::touch(0) : Touch{};
    if (touching && touch.phase == TouchPhase::Began) {
        Object* under = objectUnder(touch.position);
        // Set before the hooks run, so a change they cause, such as sceneUnloaded() clearing it,
        // is not overwritten. A press over nothing stores null, and its end then delivers nothing.
        pressed_ = under;
        if (under) sendTo(*under, [](MousePressHandler& h) { h.onMouseDown(); });
        return;
    }
    // A touch still in progress stops here. An ended, cancelled or absent touch goes on to the
    // release.
    if (touching && touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Cancelled) return;
    Object* pressed = pressed_.get();
    // Cleared before the hooks run, so one press gets one release and the following frames without
    // a touch deliver nothing.
    pressed_.reset();
    if (pressed) sendTo(*pressed, [](MousePressHandler& h) { h.onMouseUp(); });
}

}  // namespace engine
