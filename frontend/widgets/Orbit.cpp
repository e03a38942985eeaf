/*
 * Applies one quaternion to both position and rotation; an axis of zero length changes nothing, as
 * it cannot be normalized.
 */
#include "frontend/widgets/Orbit.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Transform.h"

void orbit(engine::Transform& transform, const glm::vec3& centre, const glm::vec3& axis, float degrees) {
    if (glm::length(axis) == 0.f) return;
    const glm::quat turn = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
    // With the centre at the origin, 90 degrees about +y takes (2, 0, 0) to (0, 0, -2).
    transform.setPosition(centre + turn * (transform.position() - centre));
    // Multiplying from the left turns about the world axis; the other order would use the object's
    // own axes.
    transform.setRotation(turn * transform.rotation());
}
