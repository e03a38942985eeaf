#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
}

// Circles a target by side-stepping while facing it, looking down on it from a fixed pitch.
class rotateAround : public engine::Component {
public:
    engine::Ref<engine::Object> targetObj;
    // Units per second along its own right axis.
    int speed = 5;

    static constexpr float kPitchDegrees = 30.5f;

private:
    void onPhysicsStep() override;
};
