#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/media/AudioClip.h"

namespace engine {
class Object;
}

// A gangster with an axe by the road: it idles until the rider comes within ten units, swings
// once (again after the rider crashes), and dies once to a gun hit, thrown forward as a rag-doll.
class gangsters : public engine::Component {
public:
    engine::Ref<engine::Object> itself;  // the model: idles, loses its collider, destroyed at death
    engine::Ref<engine::Object> ragdollprefab;
    engine::Ref<engine::Object> explosionPrefab;
    engine::Ref<engine::Object> ragdoll;
    engine::Ref<engine::Object> ragdoll_rigid;
    std::string axeAttack = "axeAttack";  // on this object's own animation
    std::string idle = "idle";            // on the model's animation
    bool isWalking = true;
    bool collideOnce = true;              // still alive
    float forceSpeed = 10.f;
    int levelID = 0;
    engine::Ref<engine::Object> scorePopup;
    engine::Ref<engine::Object> player;   // the player's rider model
    bool scoreOnce = true;
    bool playerDeath = false, playerCrash = false;
    static inline bool firstAttackBike = true, firstAttackWalk = true;
    engine::AudioClip hitSound;
    int bikeID = 0;
    bool playOnce = true;
    std::string gameMode;
    bool playingStuntAnim = false;

    static constexpr float kSwingReach = 10.f;
    static constexpr float kSwingSpeed = 1.25f;
    static constexpr float kSwingSeconds = 0.667f;

    // A gun hit: kills the gangster once; `explosion` for the missile launcher.
    void gangsterDeath(bool explosion);

private:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    void attackEnd();
    void playIdle() const;
};
