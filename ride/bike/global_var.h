#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class BoxCollider;
class Object;
class WheelCollider;
}  // namespace engine

// A few values shared across the ride, and the placement of the rear wheel collider for the
// rider models that need it. Sits on the bike root, beside the bike body.
class global_var : public engine::Component {
public:
    static inline float speed = 0.f;
    // Stops the bike body and the steering while set; nothing in the ride sets it.
    static inline bool player_death = false;
    static inline float increase_in_speed = 0.f;
    static inline int boostCounter = 0;

    engine::Ref<engine::BoxCollider> boxCol;
    engine::Ref<engine::Object> COM;
    bool startGame = false;
    engine::Ref<engine::Object> player;
    engine::Ref<engine::WheelCollider> wheelCollider;
    engine::Ref<engine::WheelCollider> frontWheelCollider;

    static void reset();

private:
    void onCreate() override;
    void onStart() override;
};
