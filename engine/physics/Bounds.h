/*
 * Box arithmetic on two opposite corners; the tests rely on min not exceeding max on each axis, so
 * half extents should not be negative.
 */
#pragma once
#include <algorithm>
#include <glm/glm.hpp>

namespace engine {

// An axis-aligned box in world space.
struct Bounds {
    glm::vec3 min{0.f};
    glm::vec3 max{0.f};

    static Bounds around(const glm::vec3& centre, const glm::vec3& halfExtents) {
        return {centre - halfExtents, centre + halfExtents};
    }
    glm::vec3 center() const { return (min + max) * 0.5f; }
    glm::vec3 extents() const { return (max - min) * 0.5f; }
    glm::vec3 size() const { return max - min; }
    // Boxes that merely touch count as intersecting, since the comparisons include equality.
    bool intersects(const Bounds& o) const {
        return min.x <= o.max.x && max.x >= o.min.x && min.y <= o.max.y && max.y >= o.min.y && min.z <= o.max.z &&
               max.z >= o.min.z;
    }
    bool contains(const glm::vec3& p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y && p.z >= min.z && p.z <= max.z;
    }
    Bounds expanded(float margin) const { return {min - glm::vec3(margin), max + glm::vec3(margin)}; }
    // A default box is a point at the origin, so growing one from it takes in the origin; start
    // from a real box instead.
    void encapsulate(const Bounds& o) {
        min = glm::min(min, o.min);
        max = glm::max(max, o.max);
    }
};

}  // namespace engine
