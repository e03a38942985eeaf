#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
}

// On a ramp marker: pulls a bike that comes close beside it onto the ramp's line, and goes away
// once the bike is well past.
class position_ramp : public engine::Component {
public:
    engine::Ref<engine::Object> player;
    float pos = 0.f;
    float rightPos = 0.f;
    bool movePlayer = false;

private:
    void onStart() override;
    void onFrame() override;
};
