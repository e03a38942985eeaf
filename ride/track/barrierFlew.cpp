/*
 * Watches the distance to the bike each frame and, on the first approach, frees the barrier's
 * body, throws it along +z, reports the hit to the rider and schedules hide(). `forceonce` closes
 * that path afterwards.
 */
#include "ride/track/barrierFlew.h"

#include <glm/glm.hpp>

#include "engine/core/Object.h"
#include "engine/physics/Rigidbody.h"
#include "ride/bike/heavyBikeTurnControls.h"
#include "ride/bike/heavyBikeTurns.h"
#include "ride/track/LooseBody.h"

void barrierFlew::onCreate() { method("hide", &barrierFlew::hide); }

void barrierFlew::onStart() {
    if (!player) player = engine::findWithTag("Player");
    if (!player) return;
    // The rider's controls sit on the rider model, not on the tagged bike; if they are not found,
    // the barrier still flies but no hit is reported.
    if (const auto* bike = player->getComponent<heavyBikeTurns>(); bike && bike->player)
        heavyBikeScript = bike->player->getComponent<heavyBikeTurnControls>();
}

void barrierFlew::onFrame() {
    if (!forceonce || !player) return;
    if (glm::distance(player->transform().position(), transform().position()) > kReach) return;
    engine::Rigidbody& body = trackplacement::looseBody(object());
    object().setTag("barrel");
    body.setVelocity({0.f, 0.f, 150.f});
    body.addForce({0.f, 0.f, 150.f});
    if (heavyBikeScript) heavyBikeScript->colliding();
    forceonce = false;
    invoke("hide", trackplacement::kHideAfterSeconds);
}

void barrierFlew::hide() { object().setActive(false); }
