#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class LineRenderer;
}

// A laser beam from its object along the object's forward axis while "Fire1" is held: key T
// (re)starts it; what the beam hits is logged and pushed.
class LaserScript : public engine::Component {
public:
    static constexpr float kRange = 100.f;
    static constexpr float kPush = 10.f;

    engine::Ref<engine::LineRenderer> line;

private:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    engine::Routine FireLaser();
};
