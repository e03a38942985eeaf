#pragma once
// The frame's drive of a racing rival, which the racing drivers share but for a few timings and
// gaps.
#include "combat/rivals/RivalRiding.h"
#include "engine/core/Object.h"
#include "engine/physics/WheelCollider.h"
#include "ride/bike/handleArrow.h"
#include "ride/bike/heavyBikeTurns.h"

namespace rivalriding {

struct DriveRule {
    float crashReset;  // seconds after the player's crash it is reset
    float ownReset;    // seconds after its own crash
    float catchUp;     // farther than this behind the player it speeds up
    float matchFrom;   // nearer than this behind the player, or ahead, it keeps the player's pace
};

// A crash waits for its reset; in the race it copies the player until it follows, then catches up
// or keeps pace; under the player's boost it slows. True when the boost slowed it (the caller
// sends it back to its lane).
template <class Racer>
bool race(Racer& r, const DriveRule& rule, engine::Rigidbody* own, const engine::Rigidbody* players, float playerZ,
          float taggedZ) {
    engine::WheelCollider* wheel = r.wheel_r.get();
    const bool boosting = heavyBikeTurns::boostbool;
    if (r.crash && !r.death) {
        resetAfter(r, r.resetOnce, rule.crashReset);
        return false;
    }
    if (handleArrow::start && !r.crash && !r.death && !r.itselfCrashed && !boosting) {
        if (!r.FollowPlayer) {
            copyPlayer(wheel, r.wheel_r_player.get(), own, players);
            return false;
        }
        r.resetOnce = true;
        if (wheel) wheel->setBrakeTorque(0.f);
        const float z = r.transform().position().z;
        if (z < taggedZ - rule.catchUp) r.speed_up();
        else if (z > taggedZ - rule.matchFrom) r.adopt_player_speed();
        dropBack(r.object(), wheel, playerZ, taggedZ);
        return false;
    }
    if (r.itselfCrashed) {
        if (wheel) wheel->setMotorTorque(0.f);
        resetAfter(r, r.resetOnce, rule.ownReset);
        return false;
    }
    return boosting && boostSlowDown(wheel, own, r.own_vel_magnitude);
}

}  // namespace rivalriding
