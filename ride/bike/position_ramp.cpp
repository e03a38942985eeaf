/*
 * Compares the marker's position with the "Player" object's each frame and, when the two are close
 * side by side, flags the flyover on heavyBikeTurns and hands tiltControl a new lateral target
 * until the bike's x equals it.
 */
#include "ride/bike/position_ramp.h"

#include "engine/core/Object.h"
#include "ride/bike/heavyBikeTurns.h"
#include "ride/bike/tiltControl.h"

void position_ramp::onStart() {
    player = engine::findWithTag("Player");
    const float x = transform().position().x;
    pos = x - 0.15f;
    rightPos = x + 0.15f;
    movePlayer = false;
}

void position_ramp::onFrame() {
    if (!player) return;
    const glm::vec3 own = transform().position();
    const glm::vec3 bike = player->transform().position();
    const float dz = own.z - bike.z;
    if (dz <= -25.f) {
        object().setActive(false);
        return;
    }
    const float dx = own.x - bike.x;
    const bool inReach = dz >= -0.25f && dz <= 3.f;
    // Marker x 2.0 and bike x 1.78 give dx 0.22, so the target is 1.85.
    const bool onLeft = dx >= 0.18f && dx <= 0.27f;
    const bool onRight = dx >= -0.27f && dx <= -0.18f;
    if (inReach && (onLeft || onRight)) {
        movePlayer = true;
        if (auto* body = player->getComponent<heavyBikeTurns>()) body->flyoverStart = true;
        if (onRight) pos = rightPos;
    }
    if (movePlayer) {
        if (auto* steering = player->getComponent<tiltControl>()) steering->z_position = pos;
        if (bike.x == pos) movePlayer = false;
    }
}
