#pragma once
#include <glm/glm.hpp>

namespace engine {

// A half-line in world space; the direction has length 1.
struct Ray {
    glm::vec3 origin{0.f};
    glm::vec3 direction{0.f, 0.f, 1.f};

    glm::vec3 getPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
