#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
}

// A jeep's rocket: it flies straight at where the bike was, give or take half a unit, at 50 a
// second; one the player leaves behind pays 50; one that reaches the bike stops every rocket for a
// frame (the bike body's own contact rule decides the rider's fate).
class RocketDestroy : public engine::Component {
public:
    static inline engine::Ref<engine::Object> bike;  // the object tagged "Player"
    static inline bool hit = false;                  // a rocket reached the bike

    static constexpr float kSpeed = 50.f;
    static constexpr float kLifetime = 12.f;
    static constexpr int kDodgePay = 50;

private:
    void onCreate() override;
    void onFrame() override;
    void onContact(const engine::Contact& contact) override;
};
