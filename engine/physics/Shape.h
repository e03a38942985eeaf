#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/physics/Bounds.h"

namespace engine {

enum class ShapeKind : std::uint8_t { Box, Sphere, Capsule };

// A collider's solid in world space. Spheres and capsules are a core (a point or a segment from
// p0 to p1) with a radius; boxes are a centre, three unit axes and half extents.
struct Shape {
    ShapeKind kind = ShapeKind::Sphere;
    glm::vec3 center{0.f};
    glm::mat3 axes{1.f};        // box: columns are its local x, y, z in world space
    glm::vec3 halfExtents{0.f};  // box
    float radius = 0.f;          // sphere, capsule
    glm::vec3 p0{0.f}, p1{0.f};  // core segment (a sphere's is a point)
    Bounds bounds;

    static Shape box(const glm::vec3& center, const glm::quat& rotation, const glm::vec3& halfExtents);
    static Shape sphere(const glm::vec3& center, float radius);
    static Shape capsule(const glm::vec3& p0, const glm::vec3& p1, float radius);

    Shape translated(const glm::vec3& offset) const;
    // Corner i (0..7) of a box.
    glm::vec3 corner(int i) const;
    // Smallest half size: how far the shape may move in one step before it can skip a thin one.
    float thickness() const;
};

}  // namespace engine
