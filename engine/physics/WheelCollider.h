#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

class Collider;
class Rigidbody;

// Where a wheel touches the ground.
struct WheelHit {
    glm::vec3 point{0.f};
    glm::vec3 normal{0.f, 1.f, 0.f};
    glm::vec3 forwardDir{0.f, 0.f, 1.f};   // rolling direction along the ground
    glm::vec3 sidewaysDir{1.f, 0.f, 0.f};
    float force = 0.f;                     // suspension push, N
    Collider* collider = nullptr;          // the struck collider; nullptr on the road ground
};

// A wheel on a child object of a rigid body: a suspension ray down the body's up axis from the
// wheel's position, a spring that carries the body, and grip that drives it along its forward axis.
// Motor torque pushes, brake torque slows to a stop and never reverses, the steer angle (degrees
// about the body's up axis) turns the wheel. Arcade: no slip curves, no tyre heat. A body that
// only its drag holds back settles at speed = motorTorque / (radius × mass × drag).
class WheelCollider : public Component {
public:
    WheelCollider() = default;
    WheelCollider(const WheelCollider& other);
    ~WheelCollider() override;

    float radius() const { return radius_; }
    void setRadius(float radius);
    // Travel of the suspension below the wheel's position.
    float suspensionDistance() const { return suspensionDistance_; }
    void setSuspensionDistance(float distance);
    // Offset of the suspension's top from the object's origin, in the object's local space.
    glm::vec3 center() const { return center_; }
    void setCenter(const glm::vec3& center) { center_ = center; }
    // Mass of the wheel itself; only its spin in the air feels it.
    float mass() const { return mass_; }
    void setMass(float mass);
    // Natural frequency (Hz) and damping ratio of the suspension, independent of the body's mass.
    float suspensionFrequency() const { return frequency_; }
    void setSuspensionFrequency(float hertz);
    float suspensionDamping() const { return damping_; }
    void setSuspensionDamping(float ratio);
    // Sideways grip as a share of the load (1: the wheel does not slide sideways under its load).
    float sidewaysFriction() const { return sidewaysFriction_; }
    void setSidewaysFriction(float friction);

    float motorTorque() const { return motorTorque_; }
    void setMotorTorque(float torque) { motorTorque_ = torque; }
    float brakeTorque() const { return brakeTorque_; }
    void setBrakeTorque(float torque);
    float steerAngle() const { return steerAngle_; }
    void setSteerAngle(float degrees) { steerAngle_ = degrees; }

    // Revolutions per minute, positive when rolling forward.
    float rpm() const { return rpm_; }
    bool isGrounded() const { return grounded_; }
    // False (and `hit` untouched) while the wheel is in the air.
    bool getGroundHit(WheelHit& hit) const;
    Rigidbody* attachedRigidbody() const;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    friend class PhysicsWorld;
    int slot_ = -1;
    float radius_ = 0.5f;
    float suspensionDistance_ = 0.3f;
    glm::vec3 center_{0.f};
    float mass_ = 20.f;
    float frequency_ = 5.f;
    float damping_ = 0.8f;
    float sidewaysFriction_ = 1.f;
    float motorTorque_ = 0.f;
    float brakeTorque_ = 0.f;
    float steerAngle_ = 0.f;

    float rpm_ = 0.f;
    bool grounded_ = false;
    WheelHit hit_;
};

}  // namespace engine
