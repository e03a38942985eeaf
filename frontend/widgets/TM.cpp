/*
 * Pans the map camera from touch events and holds the pan during a pinch. The touch handlers only
 * gather drift in Mag; onFrame applies it through pan, after watchPinch has set or cleared zoom.
 * While zoom is true neither the handlers nor pan act, so a pinch does not also drag the map.
 */
#include "frontend/widgets/TM.h"

#include <algorithm>

#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "frontend/widgets/TouchHandler.h"

void TM::onStart() {
    TouchHandler::stimulateMouseTouches = true;
    TouchHandler& touches = TouchHandler::SharedHandler();
    touches.onTouchesBegin.addListener(*this, [this](int id, glm::vec2 at) { OnTouchBegin(id, at); });
    touches.onTouchesMoved.addListener(*this, [this](int id, glm::vec2 at) { OnTouchMoved(id, at); });
    touches.onTouchesCancelled.addListener(*this, [this](int id, glm::vec2 at) { OnTouchCancelled(id, at); });
    touches.onTouchesEnded.addListener(*this, [this](int id, glm::vec2 at) { OnTouchEnded(id, at); });
    touches.onTouchesStationary.addListener(*this, [this](int id, glm::vec2 at) { OnTouchStationary(id, at); });
}

void TM::OnTouchBegin(int, glm::vec2 position) {
    if (zoom) return;
    StartTime = engine::Time::time();
    Mag = glm::vec2(0.f);
    // The drag is measured from where the finger landed.
    Previous = position;
}

void TM::OnTouchMoved(int, glm::vec2 position) {
    if (zoom || !engine::Input::getMouseButton(0)) return;
    Current = position;
    // Mag sums the movement since the finger landed and pan applies it every frame, so it acts as
    // a speed and not as a single displacement.
    Mag += Current - Previous;
    Previous = Current;
}

// Mag is left as it is, so the remaining drift carries the camera on while pan shrinks it.
void TM::OnTouchEnded(int, glm::vec2) {
    if (zoom) return;
    FingerUp = true;
    Previous = glm::vec2(0.f);
    Current = glm::vec2(0.f);
}

void TM::OnTouchCancelled(int, glm::vec2) {}
void TM::OnTouchStationary(int, glm::vec2) {}

void TM::onFrame() {
    watchPinch();
    if (!zoom) pan();
}

void TM::watchPinch() {
    const int count = engine::Input::touchCount();
    if (count == 2 && engine::Input::touch(0).phase == engine::TouchPhase::Moved &&
        engine::Input::touch(1).phase == engine::TouchPhase::Moved) {
        zoom = true;
        // Drops the drift, so the camera does not glide on when the pinch is over.
        Mag = glm::vec2(0.f);
    } else if (zoom && count == 0) {
        // Only once no finger is left: after lifting one of two, the other does not start a drag.
        zoom = false;
    }
}

void TM::pan() {
    const float frame = engine::Time::deltaTime();
    // A frame of 0.02 s takes 6% off the drift. The clamp keeps a long frame from reversing its
    // direction.
    if (FingerUp) Mag -= Mag * std::clamp(frame * kGlideDecay, 0.f, 1.f);
    // At 0.02 s the step is 0.0005, so a drift of 200 moves the camera by 0.1.
    const float step = std::clamp(frame * kPanFactor, 0.f, 1.f);
    engine::Transform& t = transform();
    glm::vec3 local = t.localPosition();
    if (local.x >= leftside && local.x <= rightside) {
        t.setPosition(t.position() + glm::vec3(-Mag.x * step, 0.f, 0.f));
    } else {
        // Beyond a bound the drift is not applied on this axis; the camera is set just inside the
        // edge, so the next frame's range check passes and panning can resume.
        local.x = local.x > rightside ? rightside - kInside : leftside + kInside;
        t.setLocalPosition(local);
    }
    // Read again because the x step may have moved the camera: the z correction writes the whole
    // vector, and an old copy would undo that step.
    local = t.localPosition();
    if (local.z >= downside && local.z <= upside) {
        t.setPosition(t.position() + glm::vec3(0.f, 0.f, Mag.y * step));
    } else {
        local.z = local.z > upside ? upside - kInside : downside + kInside;
        t.setLocalPosition(local);
    }
}
