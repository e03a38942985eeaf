#pragma once
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider final : public Collider {
public:
    // Scaled by the largest axis of the object's scale.
    float radius() const { return radius_; }
    void setRadius(float radius);

    ShapeKind kind() const override { return ShapeKind::Sphere; }
    Shape worldShape(const Pose& pose) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine
