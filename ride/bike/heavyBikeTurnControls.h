#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/media/AudioClip.h"
#include "engine/render/Texture.h"

namespace engine {
class Animation;
class AudioSource;
class Material;
class Object;
}  // namespace engine

class endlessmodeGraphics;

// The rider, on the rider model the bike body makes: it starts the race, dresses rider and bike,
// plays the riding sounds and clips, turns punch and kick requests into short rays at the rivals,
// counts the hits it takes against its crash limit, dies (a fatal crash that throws a ragdoll, or
// a survival crash on the bike), hands the dead rider to the revive offer, and comes back at a
// revival. It also holds the ride wallet.
class heavyBikeTurnControls : public engine::Component {
public:
    static inline bool isdead = false;
    static inline bool startGame = false;
    static inline bool levelClear = false;
    static inline bool timeover = false;
    static inline int cash = 0;   // base of the wallet
    static inline int score = 0;  // the ride wallet: the stored balance plus what the ride earned

    // Scene data of the model. The references into the model itself are found by their names when
    // the model is made (a copy must not point into its template).
    std::string ragdollprefab;  // template path
    std::string race = "drive-loop", brake = "brake", boost = "drive-boost", idle = "idle", kick = "kick",
                punch = "punch", death = "death", survive = "survive", unstable = "unstable";
    engine::AudioClip deathSound, kickSound, hitgrunt, grunt, hurdleHit, hitSound;
    std::vector<engine::Texture> shirts;       // "shirt1" .. "shirt10"
    std::vector<engine::Texture> bikeTexture;  // yellow, red, grey, blue, black
    std::shared_ptr<engine::Material> bikerMat;
    std::shared_ptr<engine::Material> bikeMat;
    engine::Ref<engine::Object> nitroLeft, nitroRight, raceSound, rampSound, hand, leg;

    // State.
    engine::Ref<engine::Object> ragdoll;
    engine::Ref<engine::Object> ragdoll_rigid;
    engine::Ref<endlessmodeGraphics> script;
    bool crash = false;  // the survival crash happened
    bool isAttacking = false;
    bool unstability = false;
    bool countonce = true;
    bool collideOnce = true;
    bool audioplayOnce = true;
    bool brakeOnce = true;
    bool setTimeScale = false;
    int attackCount = 0;
    int crashAttackCount = 6;
    int desertLevel = 0;
    std::string biker, bike;
    bool callOnce = true;
    bool punchOnce = true;
    bool attackOnce = true;
    bool leftPunchbool = false;
    bool leftAttackbool = false;
    bool skipClicked = false;
    int layerMask = 256;
    bool isStunting = false;
    bool stuntbool = false;

    // Hits the rider survives, plus one: from the rider and the shirt's defence.
    static int getCrashAttackCount();
    void PunchAttack();
    void KickAttack();
    void colliding();            // an obstacle
    void carCrash();             // a fatal hit
    void CrashPlayer();          // a rival's kick
    void CrashPlayer(const std::string& weaponName);
    void RevivalStart();
    void deathOn();              // clip events of a respawn
    void crashOn();

private:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    void onDestroy() override;
    void onContact(const engine::Contact& contact) override;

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
    void ridingSoundsAndClips();
    void recoverTimeScale();
    void attackFrame();
    void strikeRival(engine::Object& rivalRoot, const char* weaponName);
    void stagger(const engine::AudioClip& sound);
    // A counted hit: true when it reached the crash limit.
    bool countHit(int extra);
    bool hitsIgnored() const;
    void playOnce(const engine::AudioClip& clip);
    void playAlone(const std::string& clip);
    float clipLength(const std::string& clip) const;
    void setSounding(bool on);
    void showRiderParts(bool shown);
    engine::Object& root() const;
    engine::AudioSource* ownSource() const;
    engine::Animation* clips() const;
};

// The shirt number of a stored "shirtColor" ("shirt4" gives 4); 0 when it does not parse.
int shirtNumber(const std::string& shirtColor);
