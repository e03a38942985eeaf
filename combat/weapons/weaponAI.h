#pragma once
#include <array>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/media/AudioClip.h"
#include "engine/physics/RaycastHit.h"

namespace engine {
class Image;
class Object;
class ParticleSystem;
class Text;
class Trail;
}  // namespace engine

class boostercollision;
class cameraShake;
class heavyBikeTurns;
class PhycamViews;
class WeaponLauncher;

// The player's combat controller, on the bike root beside the bike body. It equips the rider model
// with the selected melee weapon and gun, shows the combat HUD while the rider can fight, runs the
// attack state machine the HUD's buttons drive (an attack blocks a second press of its own kind
// until it ends; another kind interrupts it at once), and scores one melee hit per swing on a
// rival on the swing's side. Its statics are read by the HUD, the level canvas, pickups and offers.
class weaponAI : public engine::Component {
public:
    // Defined beside their reset, so every reader links it.
    static engine::Ref<weaponAI> Instance;
    static bool boostBundleOpened;
    static bool ammoBundleOpened;
    static bool shieldBundleOpened;
    static bool missileBundleOpened;
    // Cars still to wreck on the mission levels.
    static int noOfCarsHit;
    static float startedValue;
    static float updatedValue;

    static constexpr int kMeleeWeapons = 9;
    static constexpr int kGuns = 9;
    static constexpr int kMissileLauncher = 8;

    // What a gun aims at: "gangster", "jeep", "car" or "bike".
    struct TargetInfo {
        engine::Ref<engine::Object> target;
        std::string targetType;
        TargetInfo(engine::Ref<engine::Object> targetVal, std::string type)
            : target(std::move(targetVal)), targetType(std::move(type)) {}
    };

    // The length of a melee weapon's hit ray, from its range in the stat table.
    static float meleeRayLength(int batIndex);

    // Scene references.
    engine::Ref<engine::Image> bulletBtnBG;
    std::string bulletBtn, missileBtn;  // the fire button's looks: guns 0 to 7, and the launcher
    engine::Ref<engine::Text> carHitText;
    engine::Ref<engine::Text> totalCoinsText;
    engine::Ref<engine::Object> boostPanel, ammoPanel, shieldPanel, missilePanel, cashBg;
    engine::Ref<engine::Text> bullets;
    engine::Ref<engine::Object> canvas;  // the combat HUD
    engine::Ref<engine::Image> axeLeft, axeRight;
    std::string batLeftSprite, batRightSprite;
    engine::Ref<heavyBikeTurns> parentBike;
    engine::Ref<engine::Object> boostBG;
    engine::Ref<engine::Image> boostFG;
    bool levelClear = false;
    engine::Ref<PhycamViews> mainCamera;
    engine::Ref<engine::Object> leftBike, rightBike;  // the two rivals

    // Found on the rider model when equipping.
    std::array<engine::Ref<engine::Trail>, kMeleeWeapons> coldWeaponTrail;
    engine::Ref<engine::Trail> hugeAxeLeft, hugeAxeRight, doubleAxeLeft, doubleAxeRight, hammerLeft, hammerRight;
    engine::Ref<engine::Object> leftRaycast, rightRaycast;  // the hands, facing across the road
    bool isAttacking = false;
    engine::Ref<engine::Object> normalPlayer, weaponisedPlayer;
    engine::Ref<engine::Object> pistolNormal, longPistolNormal, shotgunNormal, subMGunNormal, longSubMGunNormal,
        riffleNormal, hybridGunNormal, sniperRiffleNormal, missileNormal, rocketNormal;
    engine::Ref<engine::Object> baseballBatNormal, crowbarNormal, doubleAxeNormal, stickNormal, pipeNormal,
        hammerNormal, shovelNormal, swordNormal, hugeAxeNormal;
    std::string axeRightAnim, axeLeftAnim, crowbarRightAnim, crowbarLeftAnim, stickRightAnim, stickLeftAnim;
    std::array<std::string, 5> gunClips, riffleClips;

    // The attack state machine: an attack flag (in progress) and a once flag (may start) a kind.
    bool BatLeftAttack = false, BatRightAttack = false, batLeftOnce = true, batRightOnce = true;
    bool axeLeftAttack = false, axeRightAttack = false, axeLeftOnce = true, axeRightOnce = true;
    bool stickLeftAttack = false, stickRightAttack = false, stickLeftOnce = true, stickRightOnce = true;
    bool isPistolAttack = false, isShotgunAttack = false, isRiffleAttack = false;
    bool pistolAttackOnce = true, shotgunAttackOnce = true, riffleAttackOnce = true, missileOnce = true;

    bool crash = false, isdead = false, unstable = false;  // the rider's, every frame
    engine::AudioClip axeSound, batSound, stickSound, hammerSound, nitroSound;
    bool missileAttack = false;
    engine::Ref<engine::ParticleSystem> weaponEffects;  // the equipped gun's muzzle flash
    int layerMask = 256;
    engine::RaycastHit hit;
    bool callOnce = true;  // the running swing may still score
    int levelID = 0;
    int batSelected = 0, pistolSelected = 0;
    bool infinitBullet = false;
    bool doubleDamageReward = false;  // knock-outs pay double (a melee weapon trial)
    engine::Ref<engine::Object> target_obj;
    bool missLastShoot = false, showOutOfRangeOnce = false;
    engine::AudioClip explosionSound, carHitSound;
    engine::Ref<cameraShake> cameraShakeScript;
    float targetAngle = 0.f;
    std::optional<TargetInfo> attackTarget;
    engine::Ref<WeaponLauncher> pistolControl, shotgunControl, riffleControl;
    engine::Ref<boostercollision> booster;  // the boost pickup, whose boost a charge buys
    // Shots resolved against a target in reach, and those that hit, since the ride began.
    int shotsAtTarget = 0, hitsOnTarget = 0;

    // The HUD's buttons.
    void AxeAttack_Left();
    void AxeAttack_Right();
    void punchAttack();
    void kickAttack();
    void WeaponFire();
    void BoostClick();
    void shieldBtnClicked();
    // The close button of every bundle panel, and what a purchase in one ends with.
    void closeBundle();
    void CashBgStatus(bool isActive);
    void ShowCash();

    // Gun targeting and hits.
    float getCurrWeaponRange() const;
    std::optional<TargetInfo> getAttackTarget(const std::string& name, float range);
    int getThermalWeaponAnim(const std::string& name, float range);
    bool randomHitTarget();
    void destroyCurrAttackTarget(const std::string& weaponName);
    // The special targets of the enemy levels: the nearest gangster ahead; the nearest traffic car
    // ahead not yet wrecked (none once the quota is met, unless `ignoreNoOfCarsHit`); and a gun hit
    // on a car's collider, true when it wrecked the car.
    engine::Object* GetGangster() const;
    engine::Object* GetCars(bool ignoreNoOfCarsHit) const;
    bool explodeCar(engine::Object& col, const std::string& weaponName);
    // The family a gun's hits count as: "pistol", "shotgun", "riffle" or "missile".
    static const char* familyName(int gunIndex);

    // Equips the melee weapon and gun; the weapon trial equips again.
    void UpdateBike(int batId, int pistolId, bool infinitBulletVal, bool doubleDamageRewardVal);
    // After a revival: idle again.
    void revive();
    bool GetInfinityBullets() const { return infinitBullet; }
    void enableInfinityBullet() { infinitBullet = true; }
    // Back to idle: every pending call of the controller cancelled, every attack ended.
    void resetAll();
    void turnPlayerOff();
    void turnPlayerOn();
    void timeSet();

private:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    void onPhysicsStep() override;
    void onDestroy() override;

    void LeftbatAttackEnd();
    void RightbatAttackEnd();
    void LeftAxeAttackEnd();
    void RightAxeAttackEnd();
    void LeftStickAttackEnd();
    void RightStickAttackEnd();
    void DoActivateTrail();
    void DoDeactivateTrail();
    void PistolFire();
    void ShotGunFire();
    void RiffleFire();
    void MissleFire();
    void playWeaponEffect();
    void pistolAttackEnd();
    void shotgunAttackEnd();
    void riffleAttackEnd();
    void missileAttackEnd();
    void registerGunCalls();
    void playGunAttack(bool riflePath, const char* fireCall, const char* endCall);
    void fireWith(const engine::Ref<WeaponLauncher>& launcher);
    // The special targets of the enemy levels (the gangster, the jeep, traffic cars) and their
    // hits: none yet, so every level aims at the rivals.
    std::optional<TargetInfo> specialTarget(float range, float nearestRival);
    void hitSpecial(const TargetInfo& target, const std::string& weaponName);
    void openBundle(const engine::Ref<engine::Object>& panel, bool& flag);

    enum class Family { Bat, Stick, Axe };
    static std::optional<Family> familyOf(int batIndex);
    void swing(bool leftSide);
    void startAttack(bool& attackFlag);
    void leaveJumpView() const;
    void playSwing(const std::string& clip, const char* endCall, Family family);
    void playSound(const engine::AudioClip& clip);
    void findEquipment();
    void showEquipped();
    // The trail a swing of the equipped weapon shows on this side: its only one, or the blade's.
    engine::Trail* trailOf(bool leftSide) const;
    void hideTrails();
    void meleeRay(bool leftSide);
    void refreshHud();
    bool riderBusy() const;

    engine::Ref<engine::Trail> shownTrail_;  // shown by the running swing
};
