/*
 * Knocks an obstacle loose by one of three routes: the distance test in onFrame(), a trigger or a
 * contact. All of them end in breakOff(), where `once` lets the first one through, and the object
 * is hidden three seconds later.
 */
#include "ride/track/Hit.h"

#include <glm/glm.hpp>

#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "ride/bike/heavyBikeTurns.h"
#include "ride/track/LooseBody.h"

void Hit::onCreate() { method("hide", &Hit::hide); }

void Hit::onStart() {
    if (player) return;
    if (const heavyBikeTurns* bike = heavyBikeTurns::Instance.get()) player = bike->player;
}

void Hit::onFrame() {
    if (!once || !player) return;
    const glm::vec3 bike = player->transform().position();
    const glm::vec3 own = transform().position();
    const float apart = glm::distance(bike, own);
    const float sideways = own.x - bike.x;
    // At 6 m the obstacle breaks during a boost but not otherwise; at 4 m without a boost it
    // breaks if x differs by 0.2, not by 0.5.
    const bool breaks = heavyBikeTurns::boostbool ? apart < kBoostReach
                                                  : apart < kReach && sideways > -kSideways && sideways < kSideways;
    if (breaks) breakOff();
}

void Hit::onTriggerEnter(engine::Collider& other) {
    if (other.object().tag() == "Player") breakOff();
}

void Hit::onContact(const engine::Contact& contact) {
    if (contact.tag() == "Player") breakOff();
}

void Hit::breakOff() {
    if (!once) return;
    once = false;
    trackplacement::looseBody(object());
    invoke("hide", trackplacement::kHideAfterSeconds);
}

void Hit::hide() { object().setActive(false); }
