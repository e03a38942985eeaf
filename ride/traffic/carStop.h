#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/media/AudioClip.h"

namespace engine {
class Object;
}
class isMove;

// A junction car's sensor: at the road's sound and stop markers the car screeches, smokes and,
// when it is one that stops, brakes in front of the player for five seconds.
class carStop : public engine::Component {
public:
    engine::Ref<isMove> script;  // the parent's
    engine::AudioClip brakeSound;
    engine::Ref<engine::Object> player;  // the rider model
    bool playerCrashed = false, levelClear = false;
    bool shouldStop = false;
    bool playAudioOnce = true;
    engine::Ref<engine::Object> smoke;
    bool twoCars = false;
    bool stopOnce = true;

private:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    void onTriggerEnter(engine::Collider& other) override;
    void screech();
    void smokeOff();
    void setValue();
    bool carAhead() const;
    engine::Object* car() const;
};
