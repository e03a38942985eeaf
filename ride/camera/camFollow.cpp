/*
 * Places the camera behind its target each late frame: it eases the height, turns smoothly toward
 * the target's heading, then casts a ray backwards and stops at the first obstacle. Values named
 * intended are requests from outside, while the others hold the current state.
 */
#include "ride/camera/camFollow.h"

#include <cmath>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Statics.h"
#include "engine/physics/Physics.h"

namespace {
const engine::StaticReset resetChaseCamera{[] {
    camFollow::reverse = false;
    camFollow::gangster = false;
}};

bool isBone(const engine::Object& o) { return o.name().find("Bip01") != std::string::npos; }
}  // namespace

// The bone flag is worked out only here and in onStart, so assigning target directly leaves the
// earlier flag in force.
void camFollow::follow(engine::Object& o) {
    target = &o;
    player = &o;
    isBip01 = isBone(o);
}

void camFollow::onStart() {
    reverse = false;
    gangster = false;
    lerpTime = 0.25f;
    // In these scenes the start values replace any height, distance and offset requested before
    // this component started.
    if (engine::SceneManager::activeScene().find("heavybikeGame") != std::string::npos) {
        intendedHaight = 3.f;
        intendedDistance = 6.f;
        intendedxPosition = 0.f;
    }
    isBip01 = target && isBone(*target);
}

void camFollow::onLateFrame() {
    if (!target) return;
    if (!gangster) {
        // Per frame, not scaled by the frame's length.
        const float t = engine::math::clamp01(lerpTime);
        // With lerpTime 0.25, going from height 3 to 0.35 gives 2.3375 after the first frame.
        haight += (intendedHaight - haight) * t;
        distance += (intendedDistance - distance) * t;
        backAngle = intendedBackAngle;
    }
    const engine::Transform& followed = target->transform();
    const float wanted = followed.localEulerAngles().z + backAngle;
    const float yaw = engine::math::smoothDampAngle(transform().eulerAngles().y, wanted, yVelocity, smooth);
    transform().setEulerAngles({Angle, yaw, 0.f});
    const glm::vec3 back = -transform().forward();
    glm::vec3 origin;
    if (isBip01) {
        distance = 0.75f;
        origin = followed.position() + glm::vec3(0.f, 0.25f, 0.f);
    } else {
        distance = intendedDistance;
        origin = followed.position() + glm::vec3(0.f, haight, 0.f);
    }
    engine::RaycastHit hit;
    camDistance = std::abs(distance);
    const float length =
        engine::Physics::raycast(origin, back, camDistance, lineOfSightMask, hit) ? hit.distance : distance;
    glm::vec3 at = origin + back * length;
    // The offset runs along the world's X axis and is added after the ray test, so it does not
    // turn with the camera.
    if (!isBip01) at.x += intendedxPosition;
    transform().setPosition(at);
}
