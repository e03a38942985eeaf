/*
 * Knocks the obstacle forward along z on a touch tagged Player or PlayerAttack, then hides it
 * through a delayed call by name.
 */
#include "ride/track/hurdleflew.h"

#include "engine/core/Object.h"
#include "engine/physics/Contact.h"
#include "engine/physics/Rigidbody.h"
#include "ride/track/LooseBody.h"

void hurdleflew::onCreate() { method("hide", &hurdleflew::hide); }

void hurdleflew::onContact(const engine::Contact& contact) {
    if (!forceonce) return;
    const std::string& tag = contact.tag();
    if (tag != "Player" && tag != "PlayerAttack") return;
    // Cleared before the push, so further contacts during the flight add no second launch.
    forceonce = false;
    engine::Rigidbody& body = trackplacement::looseBody(object());
    body.setVelocity({0.f, 0.f, 100.f});
    body.addForce({0.f, 0.f, 100.f});
    invoke("hide", trackplacement::kHideAfterSeconds);
}

void hurdleflew::hide() { object().setActive(false); }
