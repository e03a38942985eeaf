#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class LightFlare;
class Object;
}  // namespace engine

// The root of a traffic car group (child 0 the car, child 1 its hidden wreck): the car drives off
// once the player is within 40 m, stops 2 m before the finish and for good once wrecked; its
// lights brighten while the player is close behind. Gun hits on it are counted here.
class startMove : public engine::Component {
public:
    int hitCounter = 0;
    bool missileHit = false;  // wrecked
    engine::Ref<engine::Object> player;
    engine::Ref<engine::Object> finishLine;
    bool startMoving = false;
    bool carGroup = false;
    bool playHitEffectOnce = false;
    engine::Ref<engine::Object> hitEffect;  // template shown at each counted hit
    engine::Ref<engine::LightFlare> laser, subtle;

    static constexpr float kDriveReach = 40.f;
    static constexpr float kFinishStop = 2.f;

private:
    void onStart() override;
    void onFrame() override;
};
