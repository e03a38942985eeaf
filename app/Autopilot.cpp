#include "app/Autopilot.h"

#include <cmath>
#include <limits>
#include <tuple>
#include <string>

#include "combat/rivals/newLevelCrashed.h"
#include "combat/weapons/weaponAI.h"
#include "engine/core/App.h"
#include "engine/core/Input.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "ride/bike/heavyBikeTurnControls.h"
#include "ride/bike/heavyBikeTurns.h"
#include "ride/bike/tiltControl.h"
#include "ride/level/endlessmodeGraphics.h"
#include "ride/track/barrierFlew.h"

namespace app {
namespace {
// The offers that stop a ride, each with the button that says no.
constexpr std::pair<const char*, const char*> kOffers[] = {
    {"tryWeaponPanel", "Button_CloseTryWeapon"},
    {"cashBundlePanel", "Button_CloseCashBundle"},
    {"timeSlowPanel", "Button_CloseTimerBundle"},
};

// The bundle panels an empty counter opens, with their close buttons.
constexpr std::pair<const char*, const char*> kBundles[] = {
    {"boostPanel", "Button_CloseBoost"},
    {"ammoPanel", "Button_CloseAmmo"},
    {"shieldPanel", "Button_CloseShield"},
    {"missilePanel", "Button_CloseMissile"},
};

// Half the bike's width, and room to spare on either side of it.
constexpr float kBikeHalfWidth = 0.2f;
constexpr float kSideMargin = 0.12f;
// An obstacle just beside the bike still counts until it is this far behind.
constexpr float kBehind = 1.5f;
// An obstacle this far ahead is beside the bike for a swerve: the bike cannot pass across it.
constexpr float kAlongside = 3.f;

bool contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// What the bike's own rules make an obstacle of: a hit, a slow-down or the end of a life.
bool isObstacleTag(const std::string& tag) {
    return tag == "barrel" || tag == "car" || tag == "newLevelHurdle" || tag == "Mine" || tag == "smallMine" ||
           tag == "rocket" || contains(tag, "hurdle") || contains(tag, "chowkCar") || contains(tag, "Gangster") ||
           contains(tag, "gangsterAttack");
}

bool live(const engine::Object& o) { return o.activeInHierarchy(); }
}  // namespace

void Autopilot::declineOffers(engine::App& app) const {
    for (const auto& [panel, no] : kOffers)
        if (engine::Object* shown = engine::find(panel); shown && live(*shown)) app.tap(no);
}

void Autopilot::answerRevive(engine::App& app) const {
    if (endlessmodeGraphics::gameMode != "Revival") return;
    const auto showing = [](const char* name) {
        const engine::Object* o = engine::find(name);
        return o && live(*o);
    };
    if (showing("bundlePanel")) app.tap("Button_BundleClose");
    else if (options_.revive && showing("reviveCanvas")) app.tap("Button_Revive");
}

// A rival riding within reach along the road, not knocked out: one a blow can reach across the
// road first, then one between the bike and the lane it heads for, then one that takes a point now
// (not staggering), then the nearest along the road. A staggering rider's blows come to nothing.
void Autopilot::fight(engine::App& app, const heavyBikeTurns& bike) {
    const weaponAI* combat = weaponAI::Instance.get();
    const heavyBikeTurnControls* rider = bike.heavyBikeScript.get();
    if (!combat || !rider || combat->isAttacking || rider->isAttacking || rider->unstability || rider->crash) return;
    const glm::vec3 at = bike.transform().position();
    const engine::Object* nearest = nullptr;
    std::tuple<bool, bool, bool, float> best{false, false, false, 0.f};
    for (const auto& rival : {combat->leftBike, combat->rightBike}) {
        if (!rival || !live(*rival)) continue;
        const auto* knockOut = rival->getComponent<newLevelCrashed>();
        const glm::vec3 there = rival->transform().position();
        const float along = std::abs(there.z - at.z), across = std::abs(there.x - at.x);
        if ((knockOut && knockOut->IsCrashed()) || along > kStrikeReach) continue;
        const bool inTheWay = target_ != 0.f && (there.x - at.x) * (target_ - at.x) > 0.f;
        const std::tuple<bool, bool, bool, float> rank{across >= kNearestBlow && across <= kFarthestBlow, inTheWay,
                                                       !knockOut || knockOut->countonce, -along};
        if (!nearest || rank > best) {
            best = rank;
            nearest = rival.get();
        }
    }
    if (!nearest) return;
    const bool left = nearest->transform().position().x < at.x;
    const auto started = [combat, rider] { return combat->isAttacking || rider->leftPunchbool || rider->leftAttackbool; };
    if (swungLast_) {
        app.tap(left ? "Button_Punch" : "Button_Kick");
        swungLast_ = !started();
        if (!swungLast_) return;
    }
    app.tap(left ? "Button_AxeLeft" : "Button_AxeRight");
    swungLast_ = started();
}

void Autopilot::closeBundles(engine::App& app) const {
    for (const auto& [panel, close] : kBundles)
        if (engine::Object* shown = engine::find(panel); shown && live(*shown)) app.tap(close);
}

// The gun can act when its attack may start, it has a shot, and the combat HUD is up; a rival is in
// reach when it rides no more than a metre behind and no farther ahead than the gun reaches.
bool Autopilot::shoot(engine::App& app, const heavyBikeTurns& bike) const {
    const weaponAI* combat = weaponAI::Instance.get();
    if (!combat || !combat->canvas || !live(*combat->canvas)) return false;
    const int gun = combat->pistolSelected;
    const bool missiles = gun == weaponAI::kMissileLauncher;
    if (!combat->infinitBullet && app.store().getInt(missiles ? "missile" : "ammos", 0) <= 0) return false;
    const bool ready = gun == 0                           ? combat->pistolAttackOnce
                       : gun == 1 || gun == 2 || gun == 7 ? combat->shotgunAttackOnce
                       : missiles                         ? combat->missileOnce
                                                          : combat->riffleAttackOnce;
    if (!ready) return false;
    const float reach = combat->getCurrWeaponRange();
    // The enemy levels' own targets first, as the gun would choose them; the mission cars' levels
    // keep a shot for every car still to wreck.
    const int level = combat->levelID;
    if (level == 6 || level == 7 || level == 8 || level == 13 || level == 14) {
        const auto target = weaponAI::Instance->getAttackTarget("", reach);
        if (target && target->targetType != "bike") return app.tap("Button_Fire").taken;
        // Shots beyond those the cars still need may go to the rivals.
        const int shots = combat->infinitBullet ? weaponAI::noOfCarsHit + 1 : app.store().getInt(missiles ? "missile" : "ammos", 0);
        if ((level == 13 || level == 14) && shots <= weaponAI::noOfCarsHit) return false;
    }
    const glm::vec3 at = bike.transform().position();
    for (const auto& rival : {combat->leftBike, combat->rightBike}) {
        if (!rival || !live(*rival)) continue;
        if (const auto* knockOut = rival->getComponent<newLevelCrashed>(); knockOut && knockOut->IsCrashed()) continue;
        const float dz = rival->transform().position().z - at.z;
        if (dz >= -1.f && dz <= reach) return app.tap("Button_Fire").taken;
    }
    return false;
}

void Autopilot::collectHazards() {
    hazards_.clear();
    for (engine::Object* o : engine::allLiveObjects()) {
        if (const auto* barrier = o->getComponent<barrierFlew>()) {
            hazards_.push_back({o, barrier->kReach});
            continue;
        }
        if (o->getComponent<engine::Collider>() && isObstacleTag(o->tag())) hazards_.push_back({o, 0.f});
    }
    collected_ = true;
}

float Autopilot::clearAhead(float lane, float bikeZ) const {
    const float left = lane - kBikeHalfWidth - kSideMargin, right = lane + kBikeHalfWidth + kSideMargin;
    float nearest = threats_.clearAhead(left, right, kLookAhead);
    for (const Hazard& h : hazards_) {
        const engine::Object* o = h.object.get();
        if (!o || !live(*o)) continue;
        if (h.reach > 0.f) {
            const auto* barrier = o->getComponent<barrierFlew>();
            if (!barrier || !barrier->forceonce) continue;
            const glm::vec3 at = o->transform().position();
            const float ahead = at.z - bikeZ;
            if (ahead < -kBehind || ahead > kLookAhead) continue;
            if (std::abs(at.x - lane) <= h.reach + kSideMargin) nearest = std::min(nearest, std::max(ahead, 0.f));
            continue;
        }
        const auto* collider = o->getComponent<engine::Collider>();
        if (!collider || !collider->enabled()) continue;
        const engine::Bounds b = collider->bounds();
        if (b.max.x < b.min.x) continue;  // not in the physics yet
        const float ahead = b.min.z - bikeZ;
        if (b.max.z - bikeZ < -kBehind || ahead > kLookAhead) continue;
        if (b.max.x >= left && b.min.x <= right) nearest = std::min(nearest, std::max(ahead, 0.f));
    }
    return nearest;
}

bool Autopilot::wayClear(float bikeX, float bikeZ, float lane) const {
    const float half = kBikeHalfWidth + kSideMargin;
    if (!threats_.reachable(bikeX, lane, half)) return false;
    const float from = std::min(bikeX, lane) - kBikeHalfWidth, to = std::max(bikeX, lane) + kBikeHalfWidth;
    for (const Hazard& h : hazards_) {
        const engine::Object* o = h.object.get();
        if (!o || !live(*o) || h.reach > 0.f) continue;
        const auto* collider = o->getComponent<engine::Collider>();
        if (!collider || !collider->enabled()) continue;
        const engine::Bounds b = collider->bounds();
        if (b.max.x < b.min.x || b.max.z < bikeZ - kBehind || b.min.z > bikeZ + kAlongside) continue;
        // Only what stands between the bike and the lane, not what it is beside already.
        if (b.max.x >= from && b.min.x <= to && (b.min.x > bikeX || b.max.x < bikeX)) return false;
    }
    return true;
}

float Autopilot::chooseLane(float bikeX, float bikeZ) {
    // The lane held stays while it is clear, so the bike does not weave.
    if (target_ != 0.f && clearAhead(target_, bikeZ) >= kLookAhead && wayClear(bikeX, bikeZ, target_)) return target_;
    float best = kLanes[0], bestClear = -1.f, bestGap = std::numeric_limits<float>::max();
    for (const float lane : kLanes) {
        // A lane a rival blocks the way to is as good as full.
        const float clear = wayClear(bikeX, bikeZ, lane) ? clearAhead(lane, bikeZ) : 0.f;
        const float gap = std::abs(lane - bikeX);
        const bool clearAll = clear >= kLookAhead;
        const bool better = clearAll ? (bestClear < kLookAhead || gap < bestGap) : clear > bestClear;
        if (better) {
            best = lane;
            bestClear = clear;
            bestGap = gap;
        }
    }
    return best;
}

void Autopilot::steer(const heavyBikeTurns& bike, float target) const {
    // The steering moves its step times the speed a frame; within half a step of the lane, hold still.
    const auto* steering = bike.getComponent<tiltControl>();
    const float step = (steering ? steering->tiltSpeed : 0.f) * std::max(heavyBikeTurns::speed_now, 1.f);
    const float bikeX = bike.transform().position().x;
    const float hold = std::max(0.05f, step / 2.f + 0.01f);
    const float off = target - bikeX;
    engine::Input::setTilt(std::abs(off) <= hold ? 0.f : (off > 0.f ? 1.f : -1.f));
}

void Autopilot::step(engine::App& app) {
    declineOffers(app);
    if (options_.gun) closeBundles(app);
    answerRevive(app);
    const heavyBikeTurns* bike = heavyBikeTurns::Instance.get();
    if (!bike || !tiltControl::startTiltAfterCam || endlessmodeGraphics::gameMode != "Idle") {
        engine::Input::setTilt(0.f);
        return;
    }
    if (!collected_) collectHazards();
    const glm::vec3 at = bike->transform().position();
    const auto* own = bike->getComponent<engine::Rigidbody>();
    threats_.update(at, own ? own->velocity().z : heavyBikeTurns::speed_now, !options_.combat);
    target_ = chooseLane(at.x, at.z);
    // Out of the way of what is about to meet the bike, even off the lanes.
    if (const auto out = threats_.escape(at.x, kBikeHalfWidth + kSideMargin, tiltControl::kLeftEdge, tiltControl::kRightEdge))
        if (!threats_.reachable(at.x, target_, kBikeHalfWidth + kSideMargin) || std::abs(target_ - at.x) < std::abs(*out - at.x) ||
            (target_ - at.x) * (*out - at.x) < 0.f)
            target_ = *out;
    const bool fired = options_.gun && shoot(app, *bike);
    if (options_.combat && !fired) fight(app, *bike);
    steer(*bike, target_);
}

}  // namespace app
