#include "app/AutopilotThreats.h"

#include <algorithm>
#include <cmath>

#include "combat/projectiles/RocketDestroy.h"
#include "combat/projectiles/heliMissileScript.h"
#include "combat/projectiles/missileRocket.h"
#include "combat/weapons/weaponAI.h"
#include "ride/traffic/newLevelCarMove.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"

namespace app {
namespace {
// A blast reaches a little beyond the projectile's own width.
constexpr float kBlastMargin = 0.15f;
// A threat this near is too near to steer across.
constexpr float kTooNear = 15.f;
// Centre to centre, a rocket this far to the side of the bike misses it.
constexpr float kSureMiss = 0.4f;
// A rival this close along the road is in the way of a swerve toward its side.
constexpr float kAlongside = 2.5f;
constexpr float kRivalHalfWidth = 0.3f;
// How near a rival rides for its kick to land, along and across the road.
constexpr float kKickAlong = 4.f, kKickAcross = 0.9f;
constexpr float kShunAhead = 39.f;
// A traffic car's half size across and along the road.
constexpr float kCarHalfWidth = 0.4f, kCarHalfLength = 0.9f;

float halfWidthOf(const engine::Object& o) {
    const auto* collider = o.getComponent<engine::Collider>();
    if (!collider) return 0.3f;
    const engine::Bounds b = collider->bounds();
    return b.max.x >= b.min.x ? (b.max.x - b.min.x) / 2.f : 0.3f;
}
}  // namespace

void AutopilotThreats::update(const glm::vec3& bike, float speed, bool shunRivals) {
    threats_.clear();
    besideX_.clear();
    if (const weaponAI* combat = weaponAI::Instance.get())
        for (const auto& rival : {combat->leftBike, combat->rightBike}) {
            if (!rival || !rival->activeInHierarchy()) continue;
            const glm::vec3 there = rival->transform().position();
            if (std::abs(there.z - bike.z) < kAlongside) besideX_.push_back(there.x);
            if (shunRivals && std::abs(there.z - bike.z) < kKickAlong)
                // Only as good a reason to leave a lane as a far obstacle: a near one weighs more.
                threats_.push_back({there.x - kKickAcross, there.x + kKickAcross, kShunAhead});
        }
    // A car changing lanes takes up both, the one it leaves and the one it heads for.
    for (const newLevelCarMove* car : engine::findObjectsOfType<newLevelCarMove>()) {
        if (!car->movingLeft && !car->movingRight) continue;
        const engine::Object* group = car->object().parent();
        if (!group) continue;
        const glm::vec3 there = group->transform().position();
        if (there.z < bike.z - 2.f) continue;
        threats_.push_back({std::min(there.x, car->target) - kCarHalfWidth, std::max(there.x, car->target) + kCarHalfWidth,
                            std::max(there.z - bike.z - kCarHalfLength, 0.f)});
    }
    const float v = std::max(speed, 1.f);
    for (engine::Object* o : engine::findAllWithTag("rocket")) {
        const glm::vec3 at = o->transform().position();
        if (at.z < bike.z - 1.f) continue;
        const float half = halfWidthOf(*o) + kBlastMargin;
        if (o->getComponent<missileRocket>()) {
            threats_.push_back({at.x - half, at.x + half, at.z - bike.z});
            continue;
        }
        float flight = 0.f;
        if (o->getComponent<RocketDestroy>()) {
            flight = RocketDestroy::hit ? 0.f : RocketDestroy::kSpeed;
        } else if (const auto* missile = o->getComponent<heliMissileScript>()) {
            if (missile->follow || missile->bombHit) continue;
            flight = missile->speed;
        } else {
            continue;
        }
        const glm::vec3 dir = o->transform().forward();
        const float closing = v - dir.z * flight;
        if (closing <= 0.f) continue;
        const float t = (at.z - bike.z) / closing;
        // Its path is fixed: only where it crosses the bike's z matters, wherever the bike goes.
        const float meet = at.x + dir.x * flight * t;
        threats_.push_back({meet - half, meet + half, v * t});
    }
}

bool AutopilotThreats::reachable(float bikeX, float lane, float halfWidth) const {
    for (const float x : besideX_) {
        if (x > bikeX && lane >= x - kRivalHalfWidth) return false;
        if (x < bikeX && lane <= x + kRivalHalfWidth) return false;
    }
    const float from = std::min(bikeX, lane) - halfWidth, to = std::max(bikeX, lane) + halfWidth;
    for (const Threat& t : threats_) {
        if (t.ahead > kTooNear || t.right < from || t.left > to) continue;
        const bool inPath = t.right >= bikeX - halfWidth && t.left <= bikeX + halfWidth;
        const float middle = (t.left + t.right) / 2.f;
        if (!inPath || (lane - bikeX) * (bikeX - middle) < 0.f) return false;
    }
    return true;
}

std::optional<float> AutopilotThreats::escape(float bikeX, float halfWidth, float leftmost, float rightmost) const {
    const Threat* nearest = nullptr;
    for (const Threat& t : threats_)
        if (t.ahead <= kTooNear && t.right >= bikeX - halfWidth && t.left <= bikeX + halfWidth &&
            (!nearest || t.ahead < nearest->ahead))
            nearest = &t;
    if (!nearest) return std::nullopt;
    std::optional<float> best;
    // Against the road's edge the margins give way, as long as the bike itself stays clear.
    const float middle = (nearest->left + nearest->right) / 2.f;
    for (float x : {nearest->left - halfWidth - 0.05f, nearest->right + halfWidth + 0.05f}) {
        x = std::clamp(x, leftmost, rightmost);
        if (std::abs(x - middle) < kSureMiss || !reachable(bikeX, x, 0.f)) continue;
        if (!best || std::abs(x - bikeX) < std::abs(*best - bikeX)) best = x;
    }
    return best;
}

float AutopilotThreats::clearAhead(float left, float right, float lookAhead) const {
    float nearest = lookAhead;
    for (const Threat& t : threats_)
        if (t.ahead <= lookAhead && t.right >= left && t.left <= right)
            nearest = std::min(nearest, std::max(t.ahead, 0.f));
    return nearest;
}

}  // namespace app
