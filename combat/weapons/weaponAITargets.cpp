// The gun targets of the enemy levels: the gangster, the jeep and traffic cars.
#include <limits>

#include "combat/enemies/gangsters.h"
#include "combat/enemies/jeepControl.h"
#include "combat/weapons/weaponAI.h"
#include "engine/core/Object.h"
#include "ride/camera/cameraShake.h"
#include "ride/traffic/CarWreck.h"
#include "ride/traffic/startMove.h"

namespace {
// Hits on a car: what each family adds to its counter, and the count that wrecks it.
int carDamage(const std::string& weaponName) {
    // With wrecking at 3, a missile wrecks at once, shotguns and rifles need two hits (2, then 4)
    // and a pistol three.
    if (weaponName == "pistol") return 1;
    if (weaponName == "shotgun" || weaponName == "riffle") return 2;
    if (weaponName == "missile") return 3;
    return 0;
}
constexpr int kWrecked = 3;
}  // namespace

// Gives a target on levels 6, 7, 8, 13 and 14 alone; elsewhere, or when the special target does
// not qualify, getAttackTarget falls back to the rivals. A negative nearestRival means there is
// none.
std::optional<weaponAI::TargetInfo> weaponAI::specialTarget(float range, float nearestRival) {
    const glm::vec3 at = transform().position();
    const bool noRival = nearestRival < 0.f;
    // Measuring a special target says whether it lies beyond the gun's reach.
    const auto measure = [&](const engine::Object& o) {
        const float f = glm::distance(o.transform().position(), at);
        // Also written false when in reach, which clears a value left by an earlier shot.
        showOutOfRangeOnce = range < f;
        return f;
    };
    switch (levelID) {
        case 6: {
            engine::Object* gangster = GetGangster();
            target_obj = gangster;
            if (!gangster || !gangster->parent()) return std::nullopt;
            const float f = measure(*gangster->parent());
            // Within 25 units the gangster comes first; farther off, a rival at 1 unit or less is
            // preferred. With a rival 0.8 away, a gangster at 30 units loses to the rival and one
            // at 20 is aimed at.
            if (f > 1.f && f <= range && (f <= 25.f || noRival || nearestRival > 1.f)) return TargetInfo(gangster, "gangster");
            return std::nullopt;
        }
        case 7:
        case 8: {
            // Here target_obj is only read, whereas levels 6, 13 and 14 refresh it on each aim. A
            // jeep with no health left is passed over.
            const jeepControl* jeep = target_obj ? target_obj->getComponent<jeepControl>() : nullptr;
            if (!jeep || jeep->health <= 0) return std::nullopt;
            const float f = measure(*target_obj);
            if (f > 1.f && f <= range && (noRival || nearestRival > 1.f)) return TargetInfo(target_obj, "jeep");
            return std::nullopt;
        }
        case 13:
        case 14: {
            // With no rival to aim at, a car is offered even after the quota is met.
            engine::Object* car = GetCars(noRival);
            target_obj = car;
            if (!car) return std::nullopt;
            const float f = measure(*car);
            if (f > 1.f && f <= range && (noRival || nearestRival > 1.f)) return TargetInfo(car, "car");
            return std::nullopt;
        }
        default: return std::nullopt;
    }
}

void weaponAI::hitSpecial(const TargetInfo& target, const std::string& weaponName) {
    if (target.targetType == "gangster") {
        if (auto* man = target.target->getComponentInParent<gangsters>()) man->gangsterDeath(weaponName == "missile");
    } else if (target.targetType == "jeep") {
        if (auto* jeep = target.target->getComponent<jeepControl>()) jeep->onFire();
    } else if (target.targetType == "car") {
        explodeCar(*target.target, weaponName);
    }
}

engine::Object* weaponAI::GetGangster() const {
    const glm::vec3 at = transform().position();
    engine::Object* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (engine::Object* o : engine::findAllWithTag("Gangster")) {
        const glm::vec3 there = o->transform().position();
        if (there.z <= at.z) continue;
        if (const float d = glm::distance(there, at); d < best) {
            best = d;
            nearest = o;
        }
    }
    return nearest;
}

engine::Object* weaponAI::GetCars(bool ignoreNoOfCarsHit) const {
    if (noOfCarsHit <= 0 && !ignoreNoOfCarsHit) return nullptr;
    const glm::vec3 at = transform().position();
    engine::Object* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (engine::Object* o : engine::findAllWithTag("newLevelHurdle")) {
        // Only a car's collider has a car group two levels up; blocks and the like have none.
        const startMove* group = carwreck::groupOf(*o);
        const glm::vec3 there = o->transform().position();
        if (!group || group->missileHit || there.z <= at.z) continue;
        if (const float d = glm::distance(there, at); d < best) {
            best = d;
            nearest = o;
        }
    }
    return nearest;
}

bool weaponAI::explodeCar(engine::Object& col, const std::string& weaponName) {
    startMove* group = carwreck::groupOf(col);
    if (!group) return false;
    // Kept on the group, so hits add up whichever gun made them: a rifle's 2 and a pistol's 1
    // wreck the car.
    group->hitCounter += carDamage(weaponName);
    if (group->hitCounter < kWrecked) {
        playSound(carHitSound);
        group->playHitEffectOnce = true;
        return false;
    }
    // A later hit on a wreck whose counter is still at 3 or more comes this far again; it must not
    // count the car twice.
    if (group->missileHit) return false;
    // Can already be 0, since GetCars may offer a car beyond the quota.
    if (noOfCarsHit > 0) --noOfCarsHit;
    playSound(explosionSound);
    carwreck::wreck(*group);
    if (cameraShakeScript) {
        cameraShakeScript->setEnabled(true);
        cameraShakeScript->shakeDuration = 0.1f;
        cameraShakeScript->shakeAmount = 0.1f;
    }
    return true;
}
