#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/media/AudioClip.h"

namespace engine {
class Object;
}
class jeepControl;

// The jeep's rocket launcher: the first rocket 12 s into the ride, then one every `shootRange`
// seconds (closer together near the finish), never while the player is down, the jeep is
// destroyed or the level is over; a revival holds the rockets for ten seconds.
class Rocketshoot : public engine::Component {
public:
    engine::Ref<jeepControl> jeep;
    static inline float shootRange = 5.f;  // seconds between rockets
    engine::Ref<engine::Object> bike;
    engine::Ref<engine::Object> rocket;    // the rocket template
    int levelID = 2;
    bool playerCrashed = false, playerDead = false, levelClear = false, gameOver = false;
    engine::AudioClip missileFireSound;
    static inline bool jeepRevive = false;  // the revival pause is requested

    static constexpr float kFirstShot = 12.f;
    static constexpr float kDownPoll = 7.f;
    static constexpr float kRevivePause = 10.f;

    // The player is back in the race after a revival: the next due rocket starts the pause.
    virtual void revive();

protected:
    void onCreate() override;
    void onStart() override;

private:
    void Shoot();
    void reviveOff();
    engine::Object* target() const;
};
