/*
 * Turns one finger, or a direction given by code, into a stick direction no longer than 1. Each
 * frame followTouches starts, moves or ends the hold, and onFrame then reports the direction if
 * the stick is still held. A touchId_ of -1 marks a hold that the touch list neither moves nor
 * ends.
 */
#include "engine/ui/Joystick.h"

#include "engine/core/Input.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"

namespace engine {

Joystick::Joystick() { UiSystem::ensure(); }

void Joystick::press(const glm::vec2& screenPosition) {
    if (held_) return;
    held_ = true;
    origin_ = screenPosition;
    setDirection(glm::vec2(0.f));
    onMoveStart.invoke();
}

void Joystick::drag(const glm::vec2& screenPosition) {
    if (!held_) return;
    // With a radius of 50, a finger 25 pixels right of the origin gives (0.5, 0).
    setDirection(radius_ > 0.f ? (screenPosition - origin_) / radius_ : glm::vec2(0.f));
}

void Joystick::release() {
    if (!held_) return;
    held_ = false;
    touchId_ = -1;
    setDirection(glm::vec2(0.f));
    onMoveEnd.invoke();
}

void Joystick::hold(const glm::vec2& direction) {
    // If a finger already holds the stick its id is kept, so its next drag replaces this
    // direction.
    if (!held_) {
        held_ = true;
        touchId_ = -1;
        onMoveStart.invoke();
    }
    setDirection(direction);
}

void Joystick::setDirection(const glm::vec2& direction) {
    const float length = glm::length(direction);
    // Only longer pulls are shortened, so weak ones keep their strength: (3, 4) becomes (0.6,
    // 0.8). A zero direction is never divided.
    direction_ = length > 1.f ? direction / length : direction;
    if (RectTransform* k = knob()) k->setAnchoredPosition(direction_ * radius_);
}

void Joystick::followTouches() {
    if (held_ && touchId_ >= 0) {
        for (int i = 0; i < Input::touchCount(); ++i) {
            const Touch t = Input::touch(i);
            if (t.id != touchId_) continue;
            if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Cancelled) release();
            else drag(t.position);
            return;
        }
        release();  // the finger is gone
        return;
    }
    if (held_) return;
    const auto* area = object().getComponent<RectTransform>();
    if (!area || !shownByCanvas(object())) return;
    for (int i = 0; i < Input::touchCount(); ++i) {
        const Touch t = Input::touch(i);
        // Only a touch that begins inside the area takes the stick; a finger sliding in from
        // outside doesn't.
        if (t.phase != TouchPhase::Began || !area->screenRect().contains(t.position)) continue;
        press(t.position);
        touchId_ = t.id;
        return;
    }
}

void Joystick::onFrame() {
    followTouches();
    // A release in followTouches ends the reports at once, so onMove isn't told of the reset to
    // zero.
    if (!held_) return;
    onMove.invoke(direction_);
    onMoveSpeed.invoke(direction_ * speed_);
}

void Joystick::onDisable() { release(); }

}  // namespace engine
