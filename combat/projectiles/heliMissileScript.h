#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
}

// A helicopter missile: it homes on the bike for one second, then flies straight on at its speed;
// the first missile of a ride is slow, later ones are fast more often on later levels.
class heliMissileScript : public engine::Component {
public:
    engine::Ref<engine::Object> bomb;       // the object tagged "Player"
    engine::Ref<engine::Object> explotion;  // hidden by reset
    static inline bool forceMissOnce = false;
    engine::Ref<engine::Object> explosion;  // the blast shown where it hits
    bool once = true;
    bool bombHit = false;
    int levelID = 0;
    float speed = 0.f;
    bool follow = true;                     // still homing

    static constexpr float kSlow = 24.f;
    static constexpr float kFast = 35.f;
    static constexpr float kHoming = 1.f;

    void reset();

private:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    void onContact(const engine::Contact& contact) override;
    void followPlayerOff();
    void turnToBomb();
};
