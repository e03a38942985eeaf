/*
 * Holds a body's settings and velocities, and gathers forces, torques and move targets for the
 * physics world, a friend class, to use at its next step. Nothing here moves the body: the add
 * calls only sum into vectors kept apart by mode. Enabling registers the body with the world and
 * disabling removes it, while slot_ tells the other methods whether there is a registration to
 * update.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>

#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Pose.h"

namespace engine {

// Slot, pending forces and move targets are left at their defaults, so a copy starts unregistered
// and with nothing queued, yet keeps the current velocities.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Component(other),
      mass_(other.mass_),
      drag_(other.drag_),
      angularDrag_(other.angularDrag_),
      useGravity_(other.useGravity_),
      kinematic_(other.kinematic_),
      centerOfMass_(other.centerOfMass_),
      constraints_(other.constraints_),
      maxAngularVelocity_(other.maxAngularVelocity_),
      velocity_(other.velocity_),
      angularVelocity_(other.angularVelocity_) {}

Rigidbody::~Rigidbody() {
    // The world is reached through the app, so it is asked only while the app still exists.
    if (slot_ >= 0 && App::exists()) PhysicsWorld::current().remove(*this);
}

void Rigidbody::setMass(float mass) {
    // The floor keeps the mass above zero, so its inverse stays finite.
    mass_ = std::max(1e-4f, mass);
    if (slot_ >= 0) PhysicsWorld::current().bodyChanged(*this);
}

void Rigidbody::setDrag(float drag) { drag_ = std::max(0.f, drag); }
void Rigidbody::setAngularDrag(float drag) { angularDrag_ = std::max(0.f, drag); }
void Rigidbody::setKinematic(bool kinematic) { kinematic_ = kinematic; }

void Rigidbody::setCenterOfMass(const glm::vec3& local) {
    centerOfMass_ = local;
    if (slot_ >= 0) PhysicsWorld::current().bodyChanged(*this);
}

glm::vec3 Rigidbody::worldCenterOfMass() const { return worldPose(transform()).transformPoint(centerOfMass_); }

// The mask drops bits outside the six axes: 65 (64 + 1) is stored as 1, FreezePositionX.
void Rigidbody::setConstraints(int constraints) { constraints_ = constraints & FreezeAll; }
void Rigidbody::setMaxAngularVelocity(float radiansPerSecond) { maxAngularVelocity_ = std::max(0.f, radiansPerSecond); }

glm::vec3 Rigidbody::pointVelocity(const glm::vec3& worldPoint) const {
    // The spin adds to the velocity in proportion to the arm: turning at (0, 1, 0), a point 2
    // units along x from the centre of mass gains (0, 0, -2).
    return velocity_ + glm::cross(angularVelocity_, worldPoint - worldCenterOfMass());
}

glm::vec3 Rigidbody::position() const { return transform().position(); }
glm::quat Rigidbody::rotation() const { return transform().rotation(); }

void Rigidbody::addForce(const glm::vec3& force, ForceMode mode) {
    switch (mode) {
        case ForceMode::Force: force_ += force; break;
        case ForceMode::Acceleration: acceleration_ += force; break;
        case ForceMode::Impulse: impulse_ += force; break;
        case ForceMode::VelocityChange: velocityChange_ += force; break;
    }
}

void Rigidbody::addRelativeForce(const glm::vec3& localForce, ForceMode mode) {
    addForce(transform().rotation() * localForce, mode);
}

void Rigidbody::addForceAtPosition(const glm::vec3& force, const glm::vec3& worldPoint, ForceMode mode) {
    addForce(force, mode);
    // The arm starts at the centre of mass, so a force through that point adds no torque. The mode
    // is passed on so that both parts are scaled alike.
    addTorque(glm::cross(worldPoint - worldCenterOfMass(), force), mode);
}

void Rigidbody::addTorque(const glm::vec3& torque, ForceMode mode) {
    switch (mode) {
        case ForceMode::Force: torque_ += torque; break;
        case ForceMode::Acceleration: angularAcceleration_ += torque; break;
        case ForceMode::Impulse: angularImpulse_ += torque; break;
        case ForceMode::VelocityChange: angularVelocityChange_ += torque; break;
    }
}

void Rigidbody::addRelativeTorque(const glm::vec3& localTorque, ForceMode mode) {
    addTorque(transform().rotation() * localTorque, mode);
}

void Rigidbody::movePosition(const glm::vec3& position) {
    moveTarget_ = position;
    hasMoveTarget_ = true;
}

void Rigidbody::moveRotation(const glm::quat& rotation) {
    rotateTarget_ = rotation;
    hasRotateTarget_ = true;
}

// Move targets and their flags are not touched here.
void Rigidbody::clearPending() {
    force_ = acceleration_ = impulse_ = velocityChange_ = glm::vec3(0.f);
    torque_ = angularAcceleration_ = angularImpulse_ = angularVelocityChange_ = glm::vec3(0.f);
}

void Rigidbody::onEnable() { PhysicsWorld::current().add(*this); }
void Rigidbody::onDisable() { PhysicsWorld::current().remove(*this); }

}  // namespace engine
