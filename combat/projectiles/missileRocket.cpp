/*
 * Drops a rocket along its forward axis, sets off one blast near the road and rewinds the rocket
 * for reuse once it is well below. The placer moves the root while this moves only the child, so
 * the start is kept in local coordinates.
 */
#include "combat/projectiles/missileRocket.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/physics/Contact.h"
#include "ride/camera/cameraShake.h"

void missileRocket::onStart() {
    bombHit = false;
    once = true;
    startingPosition = transform().localPosition();
}

void missileRocket::onFrame() {
    engine::Transform& t = transform();
    t.translate(t.forward() * (kFallSpeed * engine::Time::deltaTime()));
    const float y = t.position().y;
    // once limits the blast and shake to a single frame, though y stays under 0.35 for the rest of
    // the fall.
    if (y <= 0.35f && once) {
        if (explotion) explotion->setActive(true);
        bombHit = true;
        if (camshakeScript) {
            camshakeScript->setEnabled(true);
            camshakeScript->shakeDuration = 0.05f;
            camshakeScript->shakeAmount = 0.05f;
        }
        once = false;
    }
    if (y <= -3.f) {
        // The rewind comes before hiding, so the next activation begins at the top with the blast
        // off.
        reset();
        engine::Object* root = &object();
        while (root->parent()) root = root->parent();
        root->setActive(false);
    }
}

// The fall goes on after a hit, and once is untouched, so the ground blast can still follow.
void missileRocket::onContact(const engine::Contact& contact) {
    if (contact.tag() != "Player") return;
    bombHit = true;
    if (explotion) explotion->setActive(true);
}

void missileRocket::reset() {
    once = true;
    transform().setLocalPosition(startingPosition);
    if (explotion) explotion->setActive(false);
}
