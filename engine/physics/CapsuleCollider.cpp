/*
 * Turns a capsule's radius, height and axis into a world-space segment with a radius.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

namespace engine {

void CapsuleCollider::setRadius(float radius) {
    radius_ = std::abs(radius);
    changed();
}

void CapsuleCollider::setHeight(float height) {
    height_ = std::abs(height);
    changed();
}

void CapsuleCollider::setDirection(int axis) {
    direction_ = std::clamp(axis, 0, 2);
    changed();
}

Shape CapsuleCollider::worldShape(const Pose& pose) const {
    const glm::vec3 scale = glm::abs(pose.scale);
    const int a = direction_;
    // A capsule stays round, so the larger of the two cross-axis scales sets its radius.
    const float across = std::max(scale[(a + 1) % 3], scale[(a + 2) % 3]);
    const float r = radius_ * across;
    // Half the segment between cap centres: height 2, radius 0.5 at scale 1 gives 0.5. A height
    // below twice the radius gives 0, which leaves a ball.
    const float half = std::max(0.f, height_ * scale[a] * 0.5f - r);
    glm::vec3 axis(0.f);
    axis[a] = 1.f;
    const glm::vec3 worldAxis = pose.rotation * axis;
    const glm::vec3 c = pose.transformPoint(center());
    return Shape::capsule(c - worldAxis * half, c + worldAxis * half, r);
}

}  // namespace engine
