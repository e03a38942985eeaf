#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
}

// Hides its object for good once the player is 50 m past it (not after the level is clear).
class hideit : public engine::Component {
public:
    static constexpr float kBehind = 50.f;

    engine::Ref<engine::Object> player;  // the rider model
    bool scoreOnce = true;

private:
    void onStart() override;
    void onFrame() override;
};
