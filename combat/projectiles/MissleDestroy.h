#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
}

// Removes a missile, with its blast, a moment after the player has passed it.
class MissleDestroy : public engine::Component {
public:
    static inline engine::Ref<engine::Object> car;  // the object tagged "Player"
    engine::Ref<engine::Object> explosionEffect;

    static constexpr float kDelay = 0.25f;

private:
    void onCreate() override;
    void onFrame() override;
    bool gone_ = false;
};
