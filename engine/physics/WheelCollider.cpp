/*
 * Keeps a wheel's settings and the contact last stored for it, while the physics world, a friend
 * class, has access to both. The wheel registers on enable and leaves on disable, and its setters
 * only clamp and store.
 */
#include "engine/physics/WheelCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/App.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

// Slot, rpm and contact start at their defaults, so a copy is unregistered and in the air.
WheelCollider::WheelCollider(const WheelCollider& other)
    : Component(other),
      radius_(other.radius_),
      suspensionDistance_(other.suspensionDistance_),
      center_(other.center_),
      mass_(other.mass_),
      frequency_(other.frequency_),
      damping_(other.damping_),
      sidewaysFriction_(other.sidewaysFriction_),
      motorTorque_(other.motorTorque_),
      brakeTorque_(other.brakeTorque_),
      steerAngle_(other.steerAngle_) {}

WheelCollider::~WheelCollider() {
    if (slot_ >= 0 && App::exists()) PhysicsWorld::current().remove(*this);
}

// A small positive floor keeps the radius usable as a divisor.
void WheelCollider::setRadius(float radius) { radius_ = std::max(1e-3f, std::abs(radius)); }
void WheelCollider::setSuspensionDistance(float distance) { suspensionDistance_ = std::max(0.f, distance); }
void WheelCollider::setMass(float mass) { mass_ = std::max(1e-3f, mass); }
void WheelCollider::setSuspensionFrequency(float hertz) { frequency_ = std::max(0.1f, hertz); }
void WheelCollider::setSuspensionDamping(float ratio) { damping_ = std::max(0.f, ratio); }
void WheelCollider::setSidewaysFriction(float friction) { sidewaysFriction_ = std::max(0.f, friction); }
void WheelCollider::setBrakeTorque(float torque) { brakeTorque_ = std::max(0.f, torque); }

bool WheelCollider::getGroundHit(WheelHit& hit) const {
    if (!grounded_) return false;
    hit = hit_;
    return true;
}

Rigidbody* WheelCollider::attachedRigidbody() const {
    // Without a slot the world has no entry to look up, so a disabled wheel reports no body.
    return slot_ >= 0 ? PhysicsWorld::current().bodyOf(*this) : nullptr;
}

void WheelCollider::onEnable() { PhysicsWorld::current().add(*this); }

void WheelCollider::onDisable() {
    PhysicsWorld::current().remove(*this);
    // Clearing the flag is enough to hide the old contact, since getGroundHit() checks it before
    // copying hit_.
    grounded_ = false;
}

}  // namespace engine
