/*
 * Reduces a chain of parented transforms to one world pose and moves poses into and out of a
 * parent's space.
 */
#include "engine/physics/Pose.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

Pose worldPose(const Transform& transform) {
    Pose local{transform.localPosition(), transform.localRotation(), transform.localScale()};
    const Transform* parent = transform.parent();
    if (!parent) return local;
    const Pose up = worldPose(*parent);
    // Scales multiply per axis, so a rotated child of an unevenly scaled parent gets no shear.
    return {up.transformPoint(local.position), up.rotation * local.rotation, up.scale * local.scale};
}

Pose compose(const Pose& parent, const Pose& local) {
    return {parent.transformPoint(local.position), parent.rotation * local.rotation, parent.scale * local.scale};
}

Pose relative(const Pose& parent, const Pose& world) {
    // Keeps the division finite and its sign: a parent scale of 0 divides as 1e-6.
    auto safe = [](float s) { return std::abs(s) < 1e-6f ? (s < 0.f ? -1e-6f : 1e-6f) : s; };
    const glm::vec3 scale(safe(parent.scale.x), safe(parent.scale.y), safe(parent.scale.z));
    const glm::quat inverse = glm::inverse(parent.rotation);
    return {inverse * (world.position - parent.position) / scale, inverse * world.rotation, world.scale / scale};
}

}  // namespace engine
