#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/media/AudioClip.h"
#include "engine/render/Texture.h"

namespace engine {
class Object;
}

// The armoured jeep of the jeep levels: it comes back from far ahead to escort the player 20 ahead,
// drifting across the road, until guns take its ten points of health; then it blows up and the
// finish marker moves to just past the wreck.
class jeepControl : public engine::Component {
public:
    engine::AudioClip hitSound;
    engine::Ref<engine::Object> levelClear;  // the finish marker
    engine::Ref<engine::Object> hitEffectPrefab;
    engine::AudioClip exploisionSound;
    engine::Ref<engine::Object> explodedJeep;
    // The family of the gun that fired last: "pistol", "shotgun", "riffle" or "missile".
    static inline std::string gunName;
    engine::Texture new13, new9, new1, new0;  // health 8 to 10, 6-7, 3-5, 2 or less
    engine::Ref<engine::Object> healthBar;
    engine::Ref<engine::Object> enemyCar;     // what is placed and drifted; the jeep itself when unset
    engine::Ref<engine::Object> shieldPickup;
    engine::Ref<engine::Object> playerBike;
    float val = 0.f;                          // sideways drift rate, redrawn every second
    float lastPosition = 0.f;
    bool check = false;                       // the next redraw may be scheduled
    static inline bool towardPlayer = false;  // still coming back to the player
    int levelID = 2;
    bool playerCrashed = false, playerDead = false;
    int health = 10;
    float previousValue = 0.f;
    int levelNumber = 0;

    static constexpr float kStartAhead = 205.f;
    static constexpr float kEscortAhead = 20.f;

    // One gun hit; true when the jeep is (or already was) destroyed.
    bool onFire();
    void explode();

private:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    void _Awake();
    void rand();
    void showHealth(const engine::Texture& look) const;
    engine::Object& car() const;
    engine::Object* bike() const;
};
