#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/media/AudioClip.h"

namespace engine {
class Object;
}
class cameraShake;

// A player missile flying straight down the road at 30 a second: the first traffic car it touches
// is wrecked, and the missile is gone.
class missileScript : public engine::Component {
public:
    engine::Ref<cameraShake> cameraShakeScript;
    engine::AudioClip explosionSound;
    static inline bool carhit = false;   // stops the flight
    static inline bool _enabled = false; // asks for the missile to go 2 s later
    engine::Ref<engine::Object> bike;

    static constexpr float kSpeed = 30.f;

    void explodeCar(engine::Object& col);
    void hide();

private:
    void onCreate() override;
    void onFrame() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;
    void onContact(const engine::Contact& contact) override;
    void onContactStay(const engine::Contact& contact) override;
    void onContactExit(const engine::Contact& contact) override;
    void touched(engine::Object& other);
};
