/*
 * Builds the ground's extra boxes as unrotated world shapes with non-negative half extents, and
 * restores the defaults.
 */
#include "engine/physics/Ground.h"

namespace engine {

void Ground::addBox(const glm::vec3& center, const glm::vec3& size) {
    boxes_.push_back(Shape::box(center, glm::quat(1.f, 0.f, 0.f, 0.f), glm::abs(size) * 0.5f));
}

void Ground::reset() {
    plane_ = true;
    height_ = 0.f;
    boxes_.clear();
}

}  // namespace engine
