#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/ui/Listeners.h"
#include "engine/ui/LocalRef.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// An on-screen stick. A finger that lands in its rectangle holds it; the direction is the
// finger's offset from where it landed over the radius, at most 1 long. While held, every frame
// tells onMove the direction and onMoveSpeed the direction times the speed. Tests and the runner
// can hold it with a direction instead of a finger.
class Joystick : public Component {
public:
    Listeners<> onMoveStart;
    Listeners<glm::vec2> onMove;
    Listeners<glm::vec2> onMoveSpeed;
    Listeners<> onMoveEnd;

    Joystick();
    Joystick(const Joystick&) = default;

    float radius() const { return radius_; }
    void setRadius(float pixels) { radius_ = pixels; }
    float speed() const { return speed_; }
    void setSpeed(float speed) { speed_ = speed; }
    // The knob that follows the finger, within the radius.
    RectTransform* knob() const { return knob_.get(object()); }
    void setKnob(RectTransform* knob) { knob_.set(object(), knob); }

    bool isHeld() const { return held_; }
    glm::vec2 direction() const { return direction_; }

    // A finger, in screen pixels.
    void press(const glm::vec2& screenPosition);
    void drag(const glm::vec2& screenPosition);
    void release();
    // Holds the stick in `direction` (cut to length 1) without a finger.
    void hold(const glm::vec2& direction);

protected:
    void onFrame() override;
    void onDisable() override;

private:
    void setDirection(const glm::vec2& direction);
    void followTouches();

    float radius_ = 100.f;
    float speed_ = 1.f;
    LocalRef<RectTransform> knob_;
    bool held_ = false;
    int touchId_ = -1;  // the finger that holds it; -1 when held by hold() or press()
    glm::vec2 origin_{0.f};
    glm::vec2 direction_{0.f};
};

}  // namespace engine
