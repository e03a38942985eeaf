/*
 * Turns a camera around its target and places it behind, at an angle and height chosen by static
 * flags that other components set. Each late frame picks a preset, eases the yaw towards the
 * target's yaw plus the preset's angle, and then steps back from the target until the full
 * distance or an obstacle is reached.
 */
#include "ride/camera/CameraSettings.h"

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Statics.h"
#include "engine/physics/Physics.h"

namespace {
const engine::StaticReset resetOlderRig{[] {
    CameraSettings::reverse = false;
    CameraSettings::rampstart = CameraSettings::rampstart2 = CameraSettings::rampstart3 = false;
    CameraSettings::jumpstart = CameraSettings::jumpstart2 = CameraSettings::jumpstart3 = false;
}};
}  // namespace

void CameraSettings::onStart() {
    haight = 1.f;
    reverse = rampstart = rampstart2 = rampstart3 = false;
}

void CameraSettings::onLateFrame() {
    // The first flag set picks the preset.
    if (reverse) {
        backAngle = 180.f;
        distance = 8.f;
        haight = 0.f;
        Angle = 32.f;
    } else if (jumpstart) {
        haight = 0.5f;
        backAngle = 50.f;
    } else if (jumpstart2) {
        haight = 0.5f;
        backAngle = -50.f;
    } else if (jumpstart3) {
        haight = 0.5f;
        backAngle = -40.f;
    } else if (rampstart) {
        haight = 0.f;
        backAngle = -70.f;
    } else if (rampstart2) {
        haight = 0.f;
        backAngle = -90.f;
    } else if (rampstart3) {
        haight = 0.f;
        backAngle = 70.f;
    } else {
        backAngle = 0.f;
        haight = 1.f;
    }
    if (!target) return;
    const engine::Transform& followed = target->transform();
    // With the target at yaw 30 and jumpstart2 set, the wanted yaw is 30 - 50 = -20.
    const float wanted = followed.eulerAngles().y + backAngle;
    // yVelocity carries the damping speed from one frame to the next, so it must not be reset in
    // between.
    const float yaw = engine::math::smoothDampAngle(transform().eulerAngles().y, wanted, yVelocity, smooth);
    transform().setEulerAngles({Angle, yaw, 0.f});
    // Read after the new angles are set, so the step back matches this frame's view.
    const glm::vec3 back = -transform().forward();
    const glm::vec3 origin = followed.position() + glm::vec3(0.f, haight, 0.f);
    engine::RaycastHit hit;
    const float length = engine::Physics::raycast(origin, back, distance, lineOfSightMask, hit) ? hit.distance : distance;
    transform().setPosition(origin + back * length);
}
