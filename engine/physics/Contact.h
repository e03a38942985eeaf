#pragma once
#include <glm/glm.hpp>
#include <string>

namespace engine {

class Collider;
class Object;
class Rigidbody;
class Transform;

// What a component hears when a solid contact starts, stays or ends. Everything here is seen from
// the receiving side: `collider` is the other one. Valid for the duration of the call.
struct Contact {
    Collider* collider = nullptr;      // the other collider
    Collider* thisCollider = nullptr;  // ours (of this object or of a child of this body)
    Rigidbody* rigidbody = nullptr;    // the other collider's body, if any
    glm::vec3 point{0.f};              // world position where they touch
    glm::vec3 normal{0.f};             // unit, from the other collider toward ours
    glm::vec3 relativeVelocity{0.f};   // our velocity minus the other's, at the point
    float impulse = 0.f;               // total push between them this step (N·s)

    Object& object() const;                 // the other collider's object
    Transform& transform() const;           // the other's body transform, or its own
    const std::string& tag() const;         // the other collider's object tag
    int layer() const;                      // and its layer
    bool compareTag(const std::string& tag) const;
};

}  // namespace engine
