#pragma once
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider final : public Collider {
public:
    // Full edge lengths in the object's local space (scaled by the object's scale).
    glm::vec3 size() const { return size_; }
    void setSize(const glm::vec3& size);

    ShapeKind kind() const override { return ShapeKind::Box; }
    Shape worldShape(const Pose& pose) const override;

private:
    glm::vec3 size_{1.f};
};

}  // namespace engine
