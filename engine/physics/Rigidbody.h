#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"

namespace engine {

enum class ForceMode {
    Force,           // N, spread over the step: mass matters
    Acceleration,    // m/s², spread over the step
    Impulse,         // N·s, at once: mass matters
    VelocityChange,  // m/s, at once
};

// A moving body: the colliders on its object and its children move with it. Velocities are in
// world space (angular in radians per second); forces added now act at the next physics step.
// A disabled body, or one on an inactive object, does not move and its colliders act as static.
class Rigidbody : public Component {
public:
    // Axes frozen in world space.
    enum Constraints : int {
        None = 0,
        FreezePositionX = 1 << 0,
        FreezePositionY = 1 << 1,
        FreezePositionZ = 1 << 2,
        FreezeRotationX = 1 << 3,
        FreezeRotationY = 1 << 4,
        FreezeRotationZ = 1 << 5,
        FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
        FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
        FreezeAll = FreezePosition | FreezeRotation,
    };

    Rigidbody() = default;
    Rigidbody(const Rigidbody& other);
    ~Rigidbody() override;

    float mass() const { return mass_; }
    void setMass(float mass);
    // Share of the velocity lost per second (0: none).
    float drag() const { return drag_; }
    void setDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float drag);
    bool useGravity() const { return useGravity_; }
    void setUseGravity(bool use) { useGravity_ = use; }
    // Moved only by its transform or movePosition/moveRotation; pushes others, feels nothing.
    bool isKinematic() const { return kinematic_; }
    void setKinematic(bool kinematic);
    // In the object's local space; the origin until set.
    glm::vec3 centerOfMass() const { return centerOfMass_; }
    void setCenterOfMass(const glm::vec3& local);
    glm::vec3 worldCenterOfMass() const;
    int constraints() const { return constraints_; }
    void setConstraints(int constraints);
    float maxAngularVelocity() const { return maxAngularVelocity_; }
    void setMaxAngularVelocity(float radiansPerSecond);

    glm::vec3 velocity() const { return velocity_; }
    void setVelocity(const glm::vec3& velocity) { velocity_ = velocity; }
    glm::vec3 angularVelocity() const { return angularVelocity_; }
    void setAngularVelocity(const glm::vec3& radiansPerSecond) { angularVelocity_ = radiansPerSecond; }
    // Velocity of a world point carried by the body.
    glm::vec3 pointVelocity(const glm::vec3& worldPoint) const;

    glm::vec3 position() const;
    glm::quat rotation() const;

    void addForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    void addRelativeForce(const glm::vec3& localForce, ForceMode mode = ForceMode::Force);
    void addForceAtPosition(const glm::vec3& force, const glm::vec3& worldPoint, ForceMode mode = ForceMode::Force);
    void addTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);
    void addRelativeTorque(const glm::vec3& localTorque, ForceMode mode = ForceMode::Force);
    // Where the body will be after the next physics step (kinematic bodies sweep there and push).
    void movePosition(const glm::vec3& position);
    void moveRotation(const glm::quat& rotation);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    friend class PhysicsWorld;
    void clearPending();

    int slot_ = -1;  // in the physics world while enabled
    float mass_ = 1.f;
    float drag_ = 0.f;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool kinematic_ = false;
    glm::vec3 centerOfMass_{0.f};
    int constraints_ = None;
    float maxAngularVelocity_ = 7.f;
    glm::vec3 velocity_{0.f};
    glm::vec3 angularVelocity_{0.f};

    // Waiting for the next step.
    glm::vec3 force_{0.f}, acceleration_{0.f}, impulse_{0.f}, velocityChange_{0.f};
    glm::vec3 torque_{0.f}, angularAcceleration_{0.f}, angularImpulse_{0.f}, angularVelocityChange_{0.f};
    bool hasMoveTarget_ = false, hasRotateTarget_ = false;
    glm::vec3 moveTarget_{0.f};
    glm::quat rotateTarget_{1.f, 0.f, 0.f, 0.f};
};

}  // namespace engine
