/*
 * Sends the parent car back and hides it later when this part meets pushable traffic. Solid
 * contacts and triggers both lead to met, so either collider kind gets the same response.
 */
#include "ride/traffic/carCollision.h"

#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "ride/traffic/newLevelCarMove.h"

void carCollision::onCreate() { method("hideParent", &carCollision::hideParent); }

void carCollision::met(engine::Object& other) {
    if (!isPushableTraffic(other)) return;
    engine::Object* parent = object().parent();
    if (!parent) return;
    // Equal z counts as no hit.
    if (transform().position().z - other.transform().position().z <= 0.f) return;
    parent->transform().translate(-parent->transform().forward() * newLevelCarMove::kPushBack);
    invoke("hideParent", 5.f);
}

void carCollision::hideParent() {
    // Looks the parent up again, since five seconds pass between the hit and this call.
    if (engine::Object* parent = object().parent()) parent->setActive(false);
}

void carCollision::onContact(const engine::Contact& contact) {
    if (contact.collider) met(contact.object());
}

void carCollision::onTriggerEnter(engine::Collider& other) { met(other.object()); }
