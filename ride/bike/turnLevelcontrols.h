#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/media/AudioClip.h"
#include "engine/render/Texture.h"
#include "engine/ui/Rect.h"

namespace engine {
class Animation;
class AudioSource;
class Material;
class Object;
class WheelCollider;
}  // namespace engine

class endlessmodeGraphics;
class heavyBikeTurns;
class PhycamViews;

// An older rider for the second bike model: punches and kicks come from touch zones in the
// bottom corners of the screen, three counted hits are the last, and it keeps flags of its own.
// It acts only on a rider model that carries it; the ride's other components read the rider's
// flags, not these.
class turnLevelcontrols : public engine::Component {
public:
    static constexpr int kCrashLimit = 3;

    static inline int cash = 0;
    static inline int score = 0;
    static inline float distance = 0.f;        // to the finish
    static inline float playerPosition = 0.f;  // the rider's z
    static inline bool startGame = false;
    static inline bool isdead = false;
    static inline bool levelClear = false;
    static inline bool timeover = false;

    // Scene data of the model; references into the model are found by their names when it is made.
    std::string ragdollprefab;
    std::string race = "drive-loop", brake = "brake", boost = "drive-boost", idle = "idle", attack = "kick",
                punch = "punch", death = "death", survive = "survive", unstable = "unstable";
    engine::AudioClip deathSound, kickSound, punchSound, surviveSound, hitgrunt, grunt, hurdleHit, hitSound;
    std::vector<engine::Texture> shirts;
    std::vector<engine::Texture> bikeTexture;
    std::shared_ptr<engine::Material> bikerMat;
    std::shared_ptr<engine::Material> bikeMat;
    engine::Ref<engine::Object> nitroLeft, nitroRight, raceSound, rampSound, hand, leg;
    engine::Ref<engine::Object> shadow, shadowLevelClear;
    engine::Ref<engine::Object> timefinish;  // the finish point
    engine::Ref<engine::Object> WheelFL, WheelRL;

    // State.
    engine::Ref<PhycamViews> mainCamera;
    engine::Ref<heavyBikeTurns> parentScript;
    engine::Ref<engine::WheelCollider> front, rear;
    engine::Ref<engine::Object> ragdoll, ragdoll_rigid;
    engine::Ref<endlessmodeGraphics> script;
    bool crash = false;
    bool isAttacking = false;
    bool unstability = false;
    bool countonce = true;
    bool collideOnce = true;
    bool audioplayOnce = true;
    bool brakeOnce = true;
    bool setTimeScale = false;
    int attackCount = 0;
    int desertLevel = 0;
    std::string biker, bike;
    bool callOnce = true;
    bool leftPunchOnce = true;
    bool leftAttackOnce = true;
    bool leftPunchbool = false;
    bool leftAttackbool = false;
    bool skipClicked = false;
    int layerMask = 256;
    engine::Rect leftPunchRect, leftAttackRect;  // screen points, y from the top

    void colliding();
    void carCrash();
    void crashPlayer();
    void crashPlayer(const std::string& weaponName);
    void revivalStart();
    void shadowsOn();
    void shadowsOff();
    void deathOn();
    void crashOn();

private:
    void onCreate() override;
    void onStart() override;
    void onPhysicsStep() override;
    void onFrame() override;
    void onDestroy() override;

    void starting();
    void soundOn();
    void setter();
    void punchOn();
    void attackOn();
    void setTime();
    void unstablebike();
    void revivalScreen();
    void gameover();
    void skipp();
    void playerDeath();
    void playerSurvivalDeath();
    engine::Routine flash();

    void dress();
    void ridingSounds();
    void readTouches();
    void attackFrame();
    bool countHit(int extra);
    bool hitsIgnored() const;
    void stagger(const engine::AudioClip& sound);
    void playOnce(const engine::AudioClip& clip);
    void playAlone(const std::string& clip);
    float clipLength(const std::string& clip) const;
    void setSounding(bool on);
    void setBikeCounter(int value);
    engine::Object& root() const;
    engine::AudioSource* ownSource() const;
    engine::Animation* clips() const;
};
