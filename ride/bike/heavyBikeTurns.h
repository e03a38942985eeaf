#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/media/AudioClip.h"
#include "engine/physics/RaycastHit.h"

namespace engine {
class Object;
class WheelCollider;
}  // namespace engine

class cameraShake;
class heavyBikeTurnControls;
class PhycamViews;

// The player's bike body, on the bike root: it makes the rider model, drives the rear wheel
// toward its target torque, brakes when the ride is not running, starts and ends ramp flyovers,
// owns the shield, and turns obstacles, traffic, mines and rockets into hits on the rider. Its
// statics are the ride state the steering, cameras, HUD and combat read every frame.
class heavyBikeTurns : public engine::Component {
public:
    static inline engine::Ref<heavyBikeTurns> Instance;
    static inline bool isShielded = false;
    static inline int opponentCrashedCash = 0;
    static inline int score = 0;  // the ride's earnings, paid at level complete
    static inline int coins = 0;
    static inline int coinCash = 0;
    static inline bool shieldOn = false;
    static inline bool activateShield = false;
    static inline int motor_power = 150;
    static inline bool startRace = false;
    static inline float speed_now = 0.f;
    static inline float hurdlePosition = 0.f;
    static inline bool boostbool = false;
    static inline bool isdead = false;
    static inline bool jumpAnim = false;

    // Scene references.
    engine::AudioClip explosionSound;
    engine::Ref<cameraShake> camshakeScript;
    engine::Ref<engine::Object> explosion;
    engine::Ref<engine::Object> shieldEffect;
    engine::Ref<engine::Object> frontWheel;  // wheel meshes, spun at level clear
    engine::Ref<engine::Object> rearWheel;
    engine::Ref<PhycamViews> mainCamera;
    engine::Ref<engine::Object> parent;      // its body's velocity is the bike's speed
    engine::Ref<engine::WheelCollider> wheel_F;
    engine::Ref<engine::WheelCollider> wheel_r;
    engine::Ref<engine::Object> COM;
    // Rider model templates by path, in the order bike 1 rider 1, bike 1 rider 2, bike 2 ...
    std::vector<std::string> playerPrefabs;

    // State.
    int shieldCounter = 0;
    int currentPower = 150;
    engine::Ref<engine::Object> player;  // the rider model made at creation
    bool playerdead = false;
    bool crash = false;
    bool flyoverStart = false;
    int layerMask = 2304;
    int counter = 0;  // hits taken, shown by the health bar
    engine::RaycastHit hit;
    bool rampOnce = true;
    engine::Ref<heavyBikeTurnControls> heavyBikeScript;
    int boost_power = 165;
    bool once = true;
    bool Ramponce = true;
    bool isJumping = false;
    bool velocityOnce = true;

    void turnShieldOn();
    // Spends a shield charge before a rival's kick lands.
    void isShieldedFtn();
    void RampStarted();
    void rampJumpStart();
    void rampJump();
    void boolFalse();
    void adjustCam();
    void revivalStart();
    engine::Routine setVelocity();

private:
    void onCreate() override;
    void onStart() override;
    void onPhysicsStep() override;
    void onFrame() override;
    void onDestroy() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onContact(const engine::Contact& contact) override;

    engine::WheelCollider* rear() const { return wheel_r.get(); }
    void castRays();
    void shieldOff();
    // One charge, as before a kick: true when the shield took the hit.
    bool spendShieldCharge();
    // The whole shield at once (mines, rockets): true when there was one.
    bool spendWholeShield();
    void fatalHitFrom(engine::Collider& other);
    void pushBackTraffic(engine::Collider& other);
    void mineBlast(engine::Collider& mine, bool withExplosion);
    void playExplosionSound();
};
