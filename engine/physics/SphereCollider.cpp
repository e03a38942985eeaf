/*
 * Places a sphere collider in the world for a given pose.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

namespace engine {

void SphereCollider::setRadius(float radius) {
    radius_ = std::abs(radius);
    changed();
}

Shape SphereCollider::worldShape(const Pose& pose) const {
    const glm::vec3 scale = glm::abs(pose.scale);
    // Scale (1, -3, 2) turns radius 0.5 into 1.5.
    return Shape::sphere(pose.transformPoint(center()), radius_ * std::max({scale.x, scale.y, scale.z}));
}

}  // namespace engine
