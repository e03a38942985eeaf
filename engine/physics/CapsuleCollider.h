#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A cylinder with hemispherical ends along one local axis.
class CapsuleCollider final : public Collider {
public:
    enum Direction { X = 0, Y = 1, Z = 2 };

    float radius() const { return radius_; }
    void setRadius(float radius);
    // End to end, caps included; never less than twice the radius.
    float height() const { return height_; }
    void setHeight(float height);
    int direction() const { return direction_; }
    void setDirection(int axis);

    ShapeKind kind() const override { return ShapeKind::Capsule; }
    Shape worldShape(const Pose& pose) const override;

private:
    float radius_ = 0.5f;
    float height_ = 2.f;
    int direction_ = Y;
};

}  // namespace engine
