// The combat controller's guns: the fire button, what a shot aims at, its clip by the target's
// angle, and the shot resolved at once against the target (there are no projectiles).
#include <cmath>
#include <string>

#include <glm/glm.hpp>

#include "combat/enemies/jeepControl.h"
#include "combat/rivals/newLevelCrashed.h"
#include "combat/weapons/WeaponLauncher.h"
#include "combat/weapons/weaponAI.h"
#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/media/Animation.h"
#include "engine/media/ParticleSystem.h"
#include "frontend/garage/weaponHandler.h"
#include "framework/toasts/MessagePlane.h"

namespace {
// A shot leaves the gun this far into its clip; the muzzle flash shows a little before.
constexpr float kFireAfter = 0.27f;
constexpr float kFlashAfter = 0.17f;
constexpr float kToastSeconds = 2.f;

enum class Path { Pistol, Shotgun, Rifle, Missile };

// Guns 3 to 6 reach Rifle through the default, and so would an index outside 0 to 8; WeaponFire
// turns those away before it asks.
Path pathOf(int gun) {
    switch (gun) {
        case 0: return Path::Pistol;
        case 1: case 2: case 7: return Path::Shotgun;
        case 8: return Path::Missile;
        default: return Path::Rifle;
    }
}

float gunRange(int gun) {
    if (gun < 0 || gun >= weaponAI::kGuns) return 0.f;
    return weaponHandler::_ThermalWeaponProp[static_cast<std::size_t>(gun)].range;
}

engine::KeyValueStore& store() { return engine::App::current().store(); }

void setShown(const engine::Ref<engine::Object>& o, bool shown) {
    if (o && o->activeSelf() != shown) o->setActive(shown);
}

bool knockedOut(const engine::Object& rival) {
    const auto* knockOut = rival.getComponent<newLevelCrashed>();
    return knockOut && knockOut->IsCrashed();
}
}  // namespace

// These strings are also compared in the damage and hit code, so the spelling "riffle" has to stay
// the same everywhere: carDamage gives 0 for a name it does not know.
const char* weaponAI::familyName(int gunIndex) {
    switch (pathOf(gunIndex)) {
        case Path::Pistol: return "pistol";
        case Path::Shotgun: return "shotgun";
        case Path::Rifle: return "riffle";
        case Path::Missile: return "missile";
    }
    return "pistol";
}

// Ties each name to its method for invoke, which is given only the string; the names must match
// those passed in WeaponFire and playGunAttack letter for letter.
void weaponAI::registerGunCalls() {
    method("PistolFire", &weaponAI::PistolFire);
    method("ShotGunFire", &weaponAI::ShotGunFire);
    method("RiffleFire", &weaponAI::RiffleFire);
    method("MissleFire", &weaponAI::MissleFire);
    method("playWeaponEffect", &weaponAI::playWeaponEffect);
    method("pistolAttackEnd", &weaponAI::pistolAttackEnd);
    method("shotgunAttackEnd", &weaponAI::shotgunAttackEnd);
    method("riffleAttackEnd", &weaponAI::riffleAttackEnd);
    method("missileAttackEnd", &weaponAI::missileAttackEnd);
}

// ---------------------------------------------------------------- the fire button

void weaponAI::WeaponFire() {
    if (pistolSelected < 0 || pistolSelected > kMissileLauncher) return;
    // Guns 0 to 7 share the one "ammos" counter; the launcher has its own, checked in its case
    // below.
    const bool emptyGun = store().getInt("ammos", 0) <= 0 && !infinitBullet;
    switch (pathOf(pistolSelected)) {
        case Path::Pistol:
            // Tested before the ammunition, so a press during a shot is ignored and cannot open
            // the ammo panel.
            if (!pistolAttackOnce) return;
            if (emptyGun) return openBundle(ammoPanel, ammoBundleOpened);
            startAttack(isPistolAttack);
            playGunAttack(false, "PistolFire", "pistolAttackEnd");
            pistolAttackOnce = false;
            break;
        case Path::Shotgun:
            if (!shotgunAttackOnce) return;
            if (emptyGun) return openBundle(ammoPanel, ammoBundleOpened);
            startAttack(isShotgunAttack);
            playGunAttack(false, "ShotGunFire", "shotgunAttackEnd");
            shotgunAttackOnce = false;
            break;
        case Path::Rifle:
            if (!riffleAttackOnce) return;
            if (emptyGun) return openBundle(ammoPanel, ammoBundleOpened);
            startAttack(isRiffleAttack);
            playGunAttack(true, "RiffleFire", "riffleAttackEnd");
            riffleAttackOnce = false;
            break;
        case Path::Missile:
            // An empty launcher offers missiles even while a launch runs.
            if (store().getInt("missile", 0) <= 0 && !infinitBullet) return openBundle(missilePanel, missileBundleOpened);
            if (!missileOnce) return;
            startAttack(missileAttack);
            playGunAttack(false, "MissleFire", "missileAttackEnd");
            missileOnce = false;
            break;
    }
}

// The target is chosen at the press and kept in attackTarget; the fire call resolves the shot
// against it 0.27 s later. This must run after startAttack, whose reset would cancel the calls
// scheduled here.
void weaponAI::playGunAttack(bool riflePath, const char* fireCall, const char* endCall) {
    // The reach is the table range times 33 plus 20: a range of 1 reaches 53 units.
    const float reach = getCurrWeaponRange();
    const int index = getThermalWeaponAnim(familyName(pistolSelected), reach);
    const std::string& clip = (riflePath ? riffleClips : gunClips)[static_cast<std::size_t>(index)];
    auto* clips = weaponisedPlayer ? weaponisedPlayer->getComponent<engine::Animation>() : nullptr;
    const engine::AnimationState* state = clips && clips->hasClip(clip) ? clips->state(clip) : nullptr;
    const float length = state ? state->length() : 0.f;
    if (state) clips->play(clip);
    invoke(fireCall, kFireAfter);
    invoke("playWeaponEffect", kFlashAfter);
    invoke("turnPlayerOn", length);
    invoke(endCall, length);
}

void weaponAI::playWeaponEffect() {
    if (weaponEffects) weaponEffects->play();
}

// ---------------------------------------------------------------- the shot

void weaponAI::fireWith(const engine::Ref<WeaponLauncher>& launcher) {
    if (launcher) launcher->Shoot(pistolSelected, infinitBullet);
    // The jeep levels tell the jeep which family hit it.
    if (levelID == 7 || levelID == 8) jeepControl::gunName = familyName(pistolSelected);
    destroyCurrAttackTarget(familyName(pistolSelected));
}

void weaponAI::PistolFire() { fireWith(pistolControl); }
void weaponAI::ShotGunFire() { fireWith(shotgunControl); }
void weaponAI::RiffleFire() { fireWith(riffleControl); }
void weaponAI::MissleFire() {
    setShown(rocketNormal, false);
    fireWith(shotgunControl);
}

void weaponAI::pistolAttackEnd() {
    isPistolAttack = false;
    pistolAttackOnce = true;
}
void weaponAI::shotgunAttackEnd() {
    isShotgunAttack = false;
    shotgunAttackOnce = true;
}
void weaponAI::riffleAttackEnd() {
    isRiffleAttack = false;
    riffleAttackOnce = true;
}
void weaponAI::missileAttackEnd() {
    missileAttack = false;
    missileOnce = true;
    setShown(rocketNormal, true);
}

// ---------------------------------------------------------------- targeting

float weaponAI::getCurrWeaponRange() const { return gunRange(pistolSelected) * 33.f + 20.f; }

// Besides picking the clip, stores attackTarget and targetAngle. The result runs from 0, far left,
// to 4, far right, and so fits the five-clip arrays; 2 is straight ahead and also serves when
// there is no target.
int weaponAI::getThermalWeaponAnim(const std::string& name, float range) {
    targetAngle = 0.f;
    attackTarget = getAttackTarget(name, range);
    if (!attackTarget || !attackTarget->target) return 2;
    const glm::vec3 to = attackTarget->target->transform().position() - transform().position();
    const glm::vec3 forward = transform().forward();
    // A zero vector cannot be normalised; a target at the bike's own position keeps angle 0 and
    // clip 2.
    if (glm::length(to) > 0.f && glm::length(forward) > 0.f) {
        // Rounding can push the dot product slightly past 1, where acos gives no number.
        const float cosine = glm::clamp(glm::dot(glm::normalize(to), glm::normalize(forward)), -1.f, 1.f);
        const float degrees = glm::degrees(std::acos(cosine));
        // Left of the way ahead (−x, turning about the world up axis) is positive.
        targetAngle = glm::cross(forward, to).y < 0.f ? degrees : -degrees;
    }
    if (targetAngle >= 77.5f) return 0;
    if (targetAngle >= 7.5f) return 1;
    if (targetAngle >= -7.5f) return 2;
    if (targetAngle >= -77.5f) return 3;
    return 4;
}

std::optional<weaponAI::TargetInfo> weaponAI::getAttackTarget(const std::string&, float range) {
    const glm::vec3 at = transform().position();
    // Gives the distance to a rival that may be aimed at, or -1 for one that is unset, inactive,
    // knocked out or outside the window.
    const auto value = [&](const engine::Ref<engine::Object>& rival) {
        if (!rival || !rival->activeInHierarchy() || knockedOut(*rival)) return -1.f;
        const glm::vec3 there = rival->transform().position();
        const float dz = there.z - at.z;
        // The window is along z alone, from 1 unit behind to the full reach ahead: with a reach of
        // 53, a rival 50 ahead passes and one 2 behind does not. What is returned is the full
        // distance.
        return dz <= range && dz >= -1.f ? glm::distance(there, at) : -1.f;
    };
    const float left = value(leftBike), right = value(rightBike);
    float nearest = -1.f;
    if (left > 0.f && right > 0.f) nearest = std::min(left, right);
    else if (left > 0.f) nearest = left;
    else if (right > 0.f) nearest = right;
    // Asked even with no rival near, and its answer wins over a rival.
    if (std::optional<TargetInfo> special = specialTarget(range, nearest)) return special;
    if (nearest <= 0.f) return std::nullopt;
    // Measuring a special target may have raised this; since there is a rival to shoot, the shot
    // must not end as out of range.
    showOutOfRangeOnce = false;
    // The left one on a tie.
    return TargetInfo(left > 0.f && left <= nearest ? leftBike : rightBike, "bike");
}


// ---------------------------------------------------------------- hits

bool weaponAI::randomHitTarget() {
    const float p = gunRange(pistolSelected) / 3.f + 0.7f;
    // A range of 0.3 gives a chance of 0.8, and from about 0.9 up every shot hits. A miss makes
    // the next shot a sure hit, so two misses in a row cannot happen.
    const bool hit = engine::Random::Range(0.f, 1.f) <= p || missLastShoot;
    missLastShoot = !hit;
    return hit;
}

void weaponAI::destroyCurrAttackTarget(const std::string& weaponName) {
    std::string message;
    // Settled before the target is looked at, so an out-of-range shot enters neither counter.
    if (showOutOfRangeOnce) {
        showOutOfRangeOnce = false;
        message = "Out Of Range";
    } else if (attackTarget && attackTarget->target) {
        ++shotsAtTarget;
        if (randomHitTarget()) {
            ++hitsOnTarget;
            if (attackTarget->targetType == "bike") {
                // Here -1 says that no melee weapon struck, and false that this knock-out pays no
                // double reward.
                if (auto* knockOut = attackTarget->target->getComponent<newLevelCrashed>())
                    knockOut->opponentAttacked(weaponName, -1, false, pistolSelected);
            } else {
                hitSpecial(*attackTarget, weaponName);
            }
        } else {
            message = "Miss Target";
        }
    }
    if (!message.empty() && MessagePlane::Instance) MessagePlane::Instance->ShowWarning(message, 0, kToastSeconds);
}
