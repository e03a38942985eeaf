#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/media/AudioClip.h"

namespace engine {
class Object;
class Renderer;
}  // namespace engine
class coinsParentScript;

// One coin of a coin group, in its own slot whose first child is its collect effect. Taken, it
// pays the ride wallet and the earnings; the magnet pulls it toward the bike's coin point.
class coinManager : public engine::Component {
public:
    // What a coin pays into the ride wallet and the earnings.
    static constexpr int kPay = 2;

    engine::AudioClip coinSound;
    engine::Ref<engine::Object> collectEffect;
    bool animationOnce = true;
    bool moveTowardMeter = false;
    engine::Ref<coinsParentScript> parentScript;
    engine::Ref<engine::Object> player;  // the point coins fly to, tagged "CoinLocation"
    engine::Ref<engine::Renderer> itself;

    void reset();
    void turnEffectOff();

private:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    void onLateFrame() override;
    void onTriggerEnter(engine::Collider& other) override;
};
