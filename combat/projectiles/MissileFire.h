#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
}

// Drops falling rockets onto the road ahead of the player over the last 2000 m of the last
// helicopter level: one every 100 m, every 50 m from 1200 m out, two at once in the last 1000 m.
class MissileFire : public engine::Component {
public:
    float lastPos = 0.f;  // the bike z at which the next rockets are placed
    float z = 0.f;
    engine::Ref<engine::Object> levelClearTransform;  // the finish marker
    engine::Ref<engine::Object> car;                  // the player's bike
    engine::Ref<engine::Object> misslePrefab;
    engine::Ref<engine::Object> missile1, missile2;
    int minDistance = 100;
    float playerDistance = 0.f;
    bool playerCrashed = false, playerDead = false, levelClear = false, gameOver = false;

    static constexpr float kDropAhead = 30.f;
    static constexpr float kDropHeight = 0.135f;

private:
    void onStart() override;
    void onFrame() override;
    float bikeZ() const;
    static void drop(engine::Object* rocket, float minX, float maxX, float at);
};
