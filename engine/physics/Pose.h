#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class Transform;

// Where an object is in the world, composed from its parents without building matrices.
struct Pose {
    glm::vec3 position{0.f};
    glm::quat rotation{1.f, 0.f, 0.f, 0.f};
    glm::vec3 scale{1.f};

    glm::vec3 transformPoint(const glm::vec3& local) const { return position + rotation * (scale * local); }
};

Pose worldPose(const Transform& transform);
// `local` expressed in the space of `parent`, and back.
Pose compose(const Pose& parent, const Pose& local);
Pose relative(const Pose& parent, const Pose& world);

}  // namespace engine
