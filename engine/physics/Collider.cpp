#include "engine/physics/Collider.h"

#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Collider::Collider(const Collider& other)
    : Component(other), trigger_(other.trigger_), center_(other.center_), material_(other.material_) {}

Collider::~Collider() {
    if (proxy_ >= 0 && App::exists()) PhysicsWorld::current().remove(*this, false);
}

void Collider::setTrigger(bool trigger) {
    if (trigger_ == trigger) return;
    trigger_ = trigger;
    changed();
}

void Collider::setCenter(const glm::vec3& center) {
    center_ = center;
    changed();
}

void Collider::setMaterial(const PhysicsMaterial& material) { material_ = material; }

Rigidbody* Collider::attachedRigidbody() const {
    return proxy_ >= 0 ? PhysicsWorld::current().bodyOf(*this) : nullptr;
}

Bounds Collider::bounds() const { return proxy_ >= 0 ? PhysicsWorld::current().boundsOf(*this) : Bounds{}; }

void Collider::onEnable() { PhysicsWorld::current().add(*this); }

void Collider::onDisable() {
    // Switched off, or its object deactivated or destroyed: whoever it touched hears it leave.
    // When neither holds the whole world is going away, and nobody is told.
    const bool leaving = !enabled() || !object().activeInHierarchy();
    PhysicsWorld::current().remove(*this, leaving);
}

void Collider::changed() {
    if (proxy_ >= 0) PhysicsWorld::current().colliderChanged(*this);
}

}  // namespace engine
