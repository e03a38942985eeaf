#pragma once
// A ray against one world shape. Rays never report a shape that contains their origin.
#include <glm/glm.hpp>

#include "engine/physics/Shape.h"

namespace engine {

struct RayShapeHit {
    float distance = 0.f;
    glm::vec3 normal{0.f};
};

// `direction` is a unit vector.
bool raycastShape(const Shape& shape, const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                  RayShapeHit& hit);
// Slab test of the ray against an axis-aligned box (quick rejection).
bool rayMeetsBounds(const Bounds& bounds, const glm::vec3& origin, const glm::vec3& inverseDirection,
                    float maxDistance);
bool shapeContains(const Shape& shape, const glm::vec3& point);

}  // namespace engine
