#pragma once
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/media/AudioClip.h"
#include "engine/physics/RaycastHit.h"

namespace engine {
class Object;
}  // namespace engine

// A rival's kick, on the rival rider model: it watches for the player riding alongside, turns the
// model toward the player's side, kicks, and when the kicking leg reaches the player's bike lands
// a hit on the rider (a shield charge takes it first). Its knock-out and stagger flags are also
// the rival's state for the knock-out. The older kick components keep this shape with other
// numbers (below).
class knockOutControl : public engine::Component {
public:
    engine::Ref<engine::Object> itself;  // plays the mounting clip; mirrored to face the player
    bool start = false;
    bool left = false;                    // the rival rides on the player's left
    engine::Ref<engine::Object> player;   // the player's rider model, found when created
    engine::Ref<engine::Object> opponent;  // plays the kick clips; the side ray starts here
    bool crashed = false;                 // knocked out
    bool unstability = false;             // staggering
    std::string punch = "punch", attack = "attack", race = "race";
    bool attackOnce = true;
    bool isAttacking = false;
    engine::AudioClip kickSound;
    bool playerCrashed = false;
    bool callOnce = true;
    int layerMask = 512;
    bool playOnce = true;
    engine::Ref<engine::Object> leg;
    glm::vec3 dirRaycast{1.f, 0.f, 0.f};
    float distanceRange = 0.43f;
    engine::Ref<engine::Object> wheelFL, wheelRL;
    bool levelClear = false;
    bool startRaceAnim = false;
    std::string playername = "bikeParent";
    engine::RaycastHit hit;

    knockOutControl() : tuning_(&kCurrent) {}
    knockOutControl(const knockOutControl&) = default;

    // Ends a kick; a stagger's end calls it too.
    void attackOn();
    void resetBools();

protected:
    // What the kick components differ in.
    struct Tuning {
        const char* mountClip;
        float leftBelowX;                         // `left` at creation: the model's x below this
        std::vector<std::string> facingLeftNames;  // a model named with one of these kicks toward -x
        bool raysBothWays;
        float rayLength;
        float windowLow, windowHigh;              // rival x - player x that a landing kick needs
        bool shieldFirst;                          // a shield charge is spent before the hit
        bool sparesAttackingPlayer;                // no hit while the player attacks
        bool holdsWhileJumping;                   // a jump stops kicks, not only a ramp flyover
        glm::vec2 sideRayOffset;                  // (x away from the model, y) of the side ray
        float sideRayLength;
        float mirrorAt;                           // x scale magnitude at which the model is turned
        float attackSeconds;
        float rearmSeconds;                       // 0: re-armed as the kick ends
    };
    static const Tuning kCurrent;
    explicit knockOutControl(const Tuning& tuning) : tuning_(&tuning) {}

    void onCreate() override;
    void onStart() override;
    void onPhysicsStep() override;
    void onFrame() override;

    // The window of a landing kick, by rival x minus player x.
    virtual bool inLandingWindow(float dx) const;
    // Starts the kick once the side ray has found the player.
    virtual void beginKick();
    void playKick();

private:
    void findPlayer();
    void landKick();
    void tryKick();
    bool playerInTheAir() const;

    const Tuning* tuning_;
};
