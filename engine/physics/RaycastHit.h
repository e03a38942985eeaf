#pragma once
#include <glm/glm.hpp>

namespace engine {

class Collider;
class Object;
class Rigidbody;
class Transform;

// The result of a ray cast.
struct RaycastHit {
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;  // the struck collider's body, if any
    glm::vec3 point{0.f};
    glm::vec3 normal{0.f};
    float distance = 0.f;

    Object& object() const;        // the struck collider's object
    Transform& transform() const;  // its body's transform, or the collider's own
};

}  // namespace engine
