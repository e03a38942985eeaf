/*
 * Places the camera anew each late frame from the target's position and forward direction, and
 * leaves it alone while there is no target.
 */
#include "frontend/tracks/missionmap/missionCamera.h"

#include "engine/core/Object.h"

void missionCamera::onStart() {
    if (!target) target = engine::find("CamHelper");
}

void missionCamera::onLateFrame() {
    const engine::Object* followed = target.get();
    if (!followed) return;
    const glm::vec3 at = followed->transform().position();
    const glm::vec3 forward = followed->transform().forward();
    // Normalizing a zero vector would give NaN coordinates; the zero fallback puts the camera at
    // the target's own position instead.
    const glm::vec3 back = glm::length(forward) > 0.f ? glm::normalize(forward) : glm::vec3(0.f);
    transform().setPosition(at - back * static_cast<float>(distance));
    transform().lookAt(at);
}
