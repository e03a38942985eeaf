#pragma once
// Exact-enough contact tests between two world shapes, and between a shape and the ground plane.
#include <array>
#include <glm/glm.hpp>

#include "engine/physics/Shape.h"

namespace engine {

struct ManifoldPoint {
    glm::vec3 point{0.f};
    float depth = 0.f;  // > 0 when the shapes overlap there
};

// Where two shapes touch. The normal points from the second shape toward the first: moving the
// first along it separates them.
struct Manifold {
    static constexpr int kMaxPoints = 8;
    glm::vec3 normal{0.f, 1.f, 0.f};
    std::array<ManifoldPoint, kMaxPoints> points{};
    int count = 0;

    void add(const glm::vec3& point, float depth);
    float depth() const;
    glm::vec3 averagePoint() const;
    void flip() { normal = -normal; }
};

// True when the shapes overlap or lie within `margin` of each other.
bool collide(const Shape& a, const Shape& b, float margin, Manifold& out);
// The shape against the plane y = height, whose solid side is below.
bool collideWithPlane(const Shape& a, float height, float margin, Manifold& out);
// Whether the two shapes overlap at all (triggers).
bool overlaps(const Shape& a, const Shape& b);

// Closest points of two segments p0-p1 and q0-q1.
void closestPointsOnSegments(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& q0, const glm::vec3& q1,
                             glm::vec3& onP, glm::vec3& onQ);

}  // namespace engine
