#pragma once
// The game's way into the physics: ray casts and world settings.
#include <glm/glm.hpp>
#include <limits>
#include <vector>

#include "engine/physics/Ground.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Physics {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // The nearest collider on a layer of `layerMask` along the ray; triggers only when asked.
    // A collider that contains the origin is never reported.
    static bool raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, int layerMask,
                        RaycastHit& hit, bool includeTriggers = false);
    static bool raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance = kInfinity,
                        int layerMask = LayerMask::kAll, bool includeTriggers = false);
    // Every collider along the ray, nearest first.
    static std::vector<RaycastHit> raycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                              float maxDistance = kInfinity, int layerMask = LayerMask::kAll,
                                              bool includeTriggers = false);

    static glm::vec3 gravity();
    static void setGravity(const glm::vec3& gravity);
    static Ground& ground();
};

}  // namespace engine
