/*
 * Stores edge lengths without sign and halves them for the world shape: size 2 at scale -3 gives
 * 3.
 */
#include "engine/physics/BoxCollider.h"

namespace engine {

void BoxCollider::setSize(const glm::vec3& size) {
    size_ = glm::abs(size);
    changed();
}

Shape BoxCollider::worldShape(const Pose& pose) const {
    const glm::vec3 scale = glm::abs(pose.scale);
    return Shape::box(pose.transformPoint(center()), pose.rotation, size_ * scale * 0.5f);
}

}  // namespace engine
