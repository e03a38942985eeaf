/*
 * Builds collider solids in world space, each with its bounding box filled in by the factory that
 * makes it. Code that changes a shape must keep the bounds in step, as translated() does.
 */
#include "engine/physics/Shape.h"

#include <algorithm>
#include <cmath>

namespace engine {

Shape Shape::box(const glm::vec3& center, const glm::quat& rotation, const glm::vec3& halfExtents) {
    Shape s;
    s.kind = ShapeKind::Box;
    s.center = center;
    s.axes = glm::mat3_cast(rotation);
    s.halfExtents = glm::abs(halfExtents);
    s.p0 = s.p1 = center;
    // Absolute axes give the tightest axis-aligned box: half extents of 1, turned 45 degrees about
    // z, reach about 1.414 along x and y and 1 along z.
    const glm::mat3 absAxes(glm::abs(s.axes[0]), glm::abs(s.axes[1]), glm::abs(s.axes[2]));
    s.bounds = Bounds::around(center, absAxes * s.halfExtents);
    return s;
}

Shape Shape::sphere(const glm::vec3& center, float radius) {
    Shape s;
    s.kind = ShapeKind::Sphere;
    s.center = s.p0 = s.p1 = center;
    s.radius = std::abs(radius);
    s.bounds = Bounds::around(center, glm::vec3(s.radius));
    return s;
}

Shape Shape::capsule(const glm::vec3& p0, const glm::vec3& p1, float radius) {
    Shape s;
    s.kind = ShapeKind::Capsule;
    s.p0 = p0;
    s.p1 = p1;
    s.center = (p0 + p1) * 0.5f;
    s.radius = std::abs(radius);
    s.bounds = {glm::min(p0, p1) - glm::vec3(s.radius), glm::max(p0, p1) + glm::vec3(s.radius)};
    return s;
}

Shape Shape::translated(const glm::vec3& offset) const {
    Shape s = *this;
    s.center += offset;
    s.p0 += offset;
    s.p1 += offset;
    s.bounds.min += offset;
    s.bounds.max += offset;
    return s;
}

glm::vec3 Shape::corner(int i) const {
    // Bits 0, 1 and 2 pick the side on x, y and z: corner 5 is (+, -, +).
    const glm::vec3 sign((i & 1) ? 1.f : -1.f, (i & 2) ? 1.f : -1.f, (i & 4) ? 1.f : -1.f);
    return center + axes * (sign * halfExtents);
}

float Shape::thickness() const {
    if (kind == ShapeKind::Box) return std::min({halfExtents.x, halfExtents.y, halfExtents.z});
    return radius;
}

}  // namespace engine
