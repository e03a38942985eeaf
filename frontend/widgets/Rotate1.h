#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
}

// Circles its object round a target about the world's up axis, after everything else has moved.
class Rotate1 : public engine::Component {
public:
    engine::Ref<engine::Object> Target;
    // Degrees per second.
    float RotationFactor = 5.f;

private:
    void onLateFrame() override;
};
