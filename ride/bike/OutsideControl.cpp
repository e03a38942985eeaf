/*
 * Feeds the horizontal move speed of a joystick on the same object into `turning`, which is zeroed
 * when a move starts and ends so that no steering is left over. Without a joystick the component
 * still becomes the shared instance, but nothing drives it.
 */
#include "ride/bike/OutsideControl.h"

#include "engine/core/Object.h"
#include "engine/core/Statics.h"
#include "engine/ui/Joystick.h"

namespace {
const engine::StaticReset resetOutsideControl{[] { OutsideControl::instance.reset(); }};
}

void OutsideControl::onCreate() {
    instance = this;
    if (auto* stick = getComponent<engine::Joystick>()) {
        stick->onMoveStart.addListener(*this, [this] { OnMoveStart(); });
        stick->onMove.addListener(*this, [this](glm::vec2 v) { OnMove(v.x, v.y); });
        stick->onMoveSpeed.addListener(*this, [this](glm::vec2 v) { OnMoveSpeed(v.x, v.y); });
        stick->onMoveEnd.addListener(*this, [this] { OnMoveEnd(); });
    }
}

void OutsideControl::onDestroy() { engine::clearIfSelf(instance, this); }

void OutsideControl::OnMoveSpeed(float x, float /*y*/) { turning = x; }
// The stick's position does not steer; only its speed does.
void OutsideControl::OnMove(float /*x*/, float /*y*/) {}
void OutsideControl::OnMoveStart() { turning = 0.f; }
void OutsideControl::OnMoveEnd() { turning = 0.f; }
