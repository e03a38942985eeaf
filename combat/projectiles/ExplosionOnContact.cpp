/*
 * Breaks a wreck into loose bodies as soon as it starts, and again on contact with an object named
 * "Ground". Explode frees the parts and starts Tweakvelocity, which then works through the same
 * list on a timer.
 */
#include "combat/projectiles/ExplosionOnContact.h"

#include "engine/core/Object.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/Rigidbody.h"

void ExplosionOnContact::onStart() { Explode(transform().position()); }

void ExplosionOnContact::onContact(const engine::Contact& contact) {
    if (contact.object().name() == "Ground") Explode(contact.point);
}

void ExplosionOnContact::Explode(const glm::vec3& /*CollisionPosition*/) {
    for (const auto& part : ObjectsParts) {
        // A part without a parent has already been freed; skipping it keeps a second Explode from
        // adding another collider and body.
        if (!part || !part->parent()) continue;
        part->transform().setParent(nullptr, true);
        auto& box = part->addComponent<engine::BoxCollider>();
        box.setTrigger(false);
        box.setMaterial(MetallicMat);
        auto& body = part->addComponent<engine::Rigidbody>();
        body.setUseGravity(true);
        body.setMaxAngularVelocity(gMaxAngularVelocity);
        body.setMass(gMass);
        body.setDrag(gDrag);
        body.setAngularDrag(gAngularDrag);
    }
    startRoutine(Tweakvelocity());
}

// With the default 0.5 s delay, the first part is slowed at 0.5 s and released at 1 s, just as the
// second is slowed. A part without a body takes up no delay.
engine::Routine ExplosionOnContact::Tweakvelocity() {
    co_await wait(DragChangeDelay);
    for (std::size_t i = 0; i < ObjectsParts.size(); ++i) {
        // A part may be gone by the time its turn comes.
        engine::Rigidbody* body = ObjectsParts[i] ? ObjectsParts[i]->getComponent<engine::Rigidbody>() : nullptr;
        if (!body) continue;
        body->setDrag(PostExplosionDrag);
        body->setAngularDrag(PostExplosionAngularDrag);
        co_await wait(DragChangeDelay);
        // The body is looked up again because it may have been destroyed during the wait, leaving
        // the old pointer dangling.
        body = ObjectsParts[i] ? ObjectsParts[i]->getComponent<engine::Rigidbody>() : nullptr;
        if (!body) continue;
        body->setDrag(0.f);
        body->setAngularDrag(0.f);
    }
}
