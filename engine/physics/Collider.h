#pragma once
#include <cstdint>
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/Pose.h"
#include "engine/physics/Shape.h"

namespace engine {

class Rigidbody;

// A solid or a trigger on an object. It moves with the nearest rigid body on its object or above
// it, and stays where its object is otherwise. A disabled collider, or one on an inactive object,
// takes no part in contacts, triggers or ray casts.
class Collider : public Component {
public:
    Collider() = default;
    // A copy (instantiate) has the same settings and joins the world on its own.
    Collider(const Collider& other);
    ~Collider() override;

    bool isTrigger() const { return trigger_; }
    void setTrigger(bool trigger);
    // Offset of the shape from the object's origin, in the object's local space.
    glm::vec3 center() const { return center_; }
    void setCenter(const glm::vec3& center);
    const PhysicsMaterial& material() const { return material_; }
    void setMaterial(const PhysicsMaterial& material);

    // The body this collider moves with, or nullptr.
    Rigidbody* attachedRigidbody() const;
    // World bounds as of the last physics update; empty when not taking part.
    Bounds bounds() const;
    // Taking part in the simulation now (enabled, on an active object).
    bool isSimulated() const { return proxy_ >= 0; }

    virtual ShapeKind kind() const = 0;
    // The shape in world space when the object stands at `pose`.
    virtual Shape worldShape(const Pose& pose) const = 0;

protected:
    void onEnable() override;
    void onDisable() override;
    // A shape setting changed.
    void changed();

private:
    friend class PhysicsWorld;
    int proxy_ = -1;  // slot in the physics world while taking part
    bool trigger_ = false;
    glm::vec3 center_{0.f};
    PhysicsMaterial material_;
};

}  // namespace engine
