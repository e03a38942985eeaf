/*
 * Drives a rival that starts ahead of the player or waits behind, pulls out when the player is in
 * line, dodges hurdles and closes in alongside. Placement, dodging and side keeping all write the
 * one target xPosition, and easeToward carries the bike there. avoidCar marks a running dodge and
 * xOnce spaces out the side steps. level1Crashed steers the same driver from outside through
 * FollowPlayer, itselfCrashed and isCrashed.
 */
#include "combat/rivals/older/level1Harley.h"

#include <cmath>

#include "combat/rivals/RivalDrive.h"
#include "combat/rivals/older/OlderRiding.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "frontend/tracks/levelScript.h"
#include "ride/bike/handleArrow.h"
#include "ride/bike/heavyBikeTurnControls.h"
#include "ride/bike/heavyBikeTurns.h"

using namespace olderriding;

namespace {
// When it resets and how near behind the player it stops catching up.
constexpr rivalriding::DriveRule kDrive{5.f, 5.f, 3.f, 0.f};
// How it keeps the player's pace once level or ahead.
constexpr rivalriding::PaceRule kPace{0.25f, 0.9992f, true};
constexpr const char* kModel = "opponentFatguy";
// Meshes that take the costumes, by `oppoBikeID`: rider, then bike.
constexpr const char* kMeshes[2][2] = {{"biker_fat-01", "bike_body"}, {"biker-v3", "bike_crb"}};
}  // namespace

engine::Rigidbody* level1Harley::body() const { return getComponent<engine::Rigidbody>(); }
glm::vec3 level1Harley::position() const { return transform().position(); }
void level1Harley::setPosition(const glm::vec3& at) { transform().setPosition(at); }

float level1Harley::playerX() const { return PlayerView{playerTransform.get(), player.get()}.x(); }

float level1Harley::playerZ() const { return PlayerView{playerTransform.get(), player.get()}.z(); }

float level1Harley::taggedPlayerZ() const { return PlayerView{playerTransform.get(), player.get()}.taggedZ(); }

float level1Harley::playerRootZ() const { return PlayerView{playerTransform.get(), player.get()}.rootZ(); }

engine::Rigidbody* level1Harley::playerBody() const { return PlayerView{playerTransform.get(), player.get()}.rootBody(); }

void level1Harley::applyCostumes() {
    // Guards the index into kMeshes, which has rows for 0 and 1 only.
    if (oppoBikeID != 0 && oppoBikeID != 1) return;
    dress(object(), kModel, kMeshes[oppoBikeID][0], biker, bikerCostume);
    dress(object(), kModel, kMeshes[oppoBikeID][1], bike, bikeCostume);
}

void level1Harley::onCreate() {
    method("resetPosition", &level1Harley::resetPosition);
    method("setPos", &level1Harley::setPos);
    // Needed by name, because sideStep and the band check in sideKeeping reopen xOnce through a
    // delayed call.
    method("resetXonce", &level1Harley::resetXonce);
}

void level1Harley::onStart() {
    bikeCostume = bikerCostume = 0;
    clearRace();
    xPosition = intendedxPosition;
    findPlayer(body());
    player_patchup_speed = 0.75f;
    startRoutine(startFollow());
}

// After two seconds one rival leads the player by fifty; the other waits two hundred behind.
engine::Routine level1Harley::startFollow() {
    co_await wait(2.f);
    // With the player at z 100, isleft 0 puts the rival at 150 and following; any other value puts
    // it at -100 with following off.
    const bool leads = isleft == 0;
    FollowPlayer = leads;
    setPosition({intendedxPosition, position().y, taggedPlayerZ() + (leads ? 50.f : -200.f)});
}

void level1Harley::onFrame() {
    readRide();
    // Skipping this during a dodge keeps inLinePlacement from overwriting the dodge's target.
    if (!avoidCar) {
        if (playerAhead) inLinePlacement();
        easeToward(object(), xPosition, 0.1f);
    }
    heightGuard();
    dodge();
    if (avoidCar) {
        // The last half unit is left to the ordinary easing above, on the following frames.
        if (std::abs(easeToward(object(), xPosition, 0.1f) - xPosition) < 0.5f) avoidCar = false;
    }
    if (handleArrow::start && death && !itselfCrashed && !heavyBikeTurns::boostbool && wheel_r) wheel_r->setMotorTorque(30.f);
    // level1Crashed raises this when it parks the rival. The target is set along with the
    // position, or the easing would pull the bike back toward its old lane.
    if (isCrashed) {
        isCrashed = false;
        setPosition({extendedxPosition, 0.2f, position().z});
        xPosition = extendedxPosition;
    }
    drive();
}

// The player in line: the waiting rival (`isleft` 1) pulls out beside it at once, the leading one
// only when it is two or more along the road from the player.
void level1Harley::inLinePlacement() {
    const float px = playerX(), x = position().x;
    if (isleft == 1) {
        // The player's own x is tested first: beyond 7.25, a place 2.25 further out would lie past
        // 9.5, so a fixed lane is used. Otherwise a rival at 3 with the player at 4 heads for
        // 6.25, and one at 8 with the player at 6 heads for 3.75. At exactly 7.75 or -1.5 no later
        // case matches and the target stays.
        if (px > 7.25f) xPosition = 8.5f;
        else if (x > 7.75f) xPosition = px - 2.25f;
        else if (x > -1.5f && x < 7.75f) xPosition = px + 2.25f;
        else if (x < -1.5f) xPosition = px - 0.5f;
    } else if (isleft == 0 && std::abs(playerZ() - position().z) >= 2.f) {
        // Near the low edge there is no room below the player, so the re-entry lane is taken.
        // Elsewhere a rival above -1.5 passes on the lower side: with the player at 4 it heads for
        // 1.75.
        if (px <= -1.5f) xPosition = extendedxPosition;
        else if (x > 7.75f || (x > -1.5f && x < 7.75f)) xPosition = px - 2.25f;
        else if (x < -1.5f) xPosition = px - 0.5f;
    }
}

void level1Harley::heightGuard() { keepOnRoad(object(), xPosition); }

engine::Object* level1Harley::GetTarget() {
    engine::Object* hurdle = nearestAhead("newLevelHurdle", position(), dist);
    // Stored even when null, so a hurdle already passed does not linger as the target.
    targetObj = hurdle;
    return hurdle;
}

bool level1Harley::rayFindsPlayer(glm::vec3 direction) {
    const glm::vec3 at = position();
    // The ray starts 0.6 toward higher x and one unit up from the rival. hit is read only after a
    // strike, when its collider is set.
    if (!engine::Physics::raycast({at.x + 0.6f, at.y + 1.f, at.z}, direction, 3.25f, layerMask, hit)) return false;
    const engine::Object& struck = hit.collider->object();
    // The part struck may not carry the player's tag itself, so the root's name is accepted as
    // well.
    return contains(struck.tag(), "Player") || contains(rootOf(struck).name(), "bikeParent");
}

// Two and a half units past a hurdle ahead, to the side the player does not ride on.
void level1Harley::dodge() {
    const engine::Object* hurdle = GetTarget();
    if (!hurdle || dist <= 0.f || dist > 35.f) return;
    const float ox = hurdle->transform().position().x;
    const float d = position().x - ox;
    // With the hurdle at x 2 and the rival at 3.5, d is 1.5 and the target is 4.5, or -0.5 if the
    // player is on that side. A rival exactly in line, d 0, is treated as being on the higher
    // side.
    if (d >= 0.f && d <= 3.f && !avoidCar) {
        avoidCar = true;
        xPosition = rayFindsPlayer({1.f, 0.f, 0.f}) ? ox - 2.5f : ox + 2.5f;
    }
    // The mirror case: a rival at 1 before the same hurdle goes to -0.5, or to 4.5 when the player
    // blocks the lower side.
    if (d >= -3.f && d < 0.f && !avoidCar) {
        avoidCar = true;
        xPosition = rayFindsPlayer({-1.f, 0.f, 0.f}) ? ox + 2.5f : ox - 2.5f;
    }
}

void level1Harley::drive() {
    // The target returns to the intended lane only when race answers true.
    if (race(*this, kDrive, body(), playerBody(), playerZ(), taggedPlayerZ())) xPosition = intendedxPosition;
}

void level1Harley::speed_up() {
    if (wheel_r) wheel_r->setMotorTorque(wheel_r->motorTorque() + 2.f);
}

void level1Harley::adopt_player_speed() {
    Pace{object(), body(), playerBody(), wheel_r.get(), wheel_r_player.get(), own_vel_magnitude, player_vel_magnitude, flag,
         player_patchup_speed}
        .match(playerZ(), playerZ(), kPace);
    sideKeeping();
}

void level1Harley::sideStep(float by, float reopenAfter) {
    // Moves the target, not the bike. Closing xOnce until the delayed call reopens it limits the
    // pace: without it the target would shift again on each call while the bike is still easing
    // over.
    xPosition += by;
    xOnce = false;
    invoke("resetXonce", reopenAfter);
}

// Alongside, the rival closes to about two and a quarter units beside the player, a step a second
// at most; out of the window it heads back to its re-entry lane.
void level1Harley::sideKeeping() {
    const float dz = playerZ() - position().z;
    // Half open: with the player at z 100, a rival at 103 counts as alongside and one at 97 does
    // not. Outside the window the re-entry lane wins even over a running dodge.
    if (dz < -3.f || dz >= 3.f) {
        xPosition = extendedxPosition;
    } else if (avoidCar) {
        // The dodge's easing is done in onFrame, so only the road guard runs here.
        heightGuard();
        return;
    } else {
        const float px = playerX(), x = position().x, e = px - x;
        const auto offTheBand = [&] {
            // From 8.8 outward the target jumps to two units below the player, for instance 6 for
            // a player at 8. This closes xOnce too, so none of the steps below adds to it in the
            // same call.
            if (x < 8.8f || !xOnce) return;
            xPosition = px - 2.f;
            xOnce = false;
            invoke("resetXonce", 2.f);
        };
        if (playerLeftSide) {
            offTheBand();
            // With the player at 4 and the rival at 8.5, e is -4.5 and the target drops by 2, with
            // the next step 1.5 seconds later at the earliest. Between -3 and -2.7, and nearer
            // than -2.2, the target is left alone.
            if (e <= -4.f) {
                if (xOnce) sideStep(-2.f, 1.5f);
            } else if (e <= -3.f) {
                if (xOnce) sideStep(-1.f, 1.f);
            } else if (e > -2.7f && e <= -2.2f) {
                if (xOnce) sideStep(-0.25f, 1.f);
            }
        } else if (playerRightSide) {
            offTheBand();
            // The same steps toward higher x: an e of 3.5 adds 1 and an e of 2.5 adds 0.25.
            if (e >= 4.f) {
                if (xOnce) sideStep(2.f, 1.5f);
            } else if (e >= 3.f) {
                if (xOnce) sideStep(1.f, 1.f);
            } else if (e >= 2.2f && e < 2.7f) {
                if (xOnce) sideStep(0.25f, 1.f);
            }
        }
    }
    easeToward(object(), xPosition, 0.1f);
    heightGuard();
}

void level1Harley::onPhysicsStep() {
    if (skipped(*this, skipClick)) resetPosition();
}

void level1Harley::resetPosition() {
    // With the player's root at z 500 and a level distance of 40, the rival lands at 460 on its
    // re-entry lane.
    setPosition({extendedxPosition, 0.2f, playerRootZ() - static_cast<float>(levelScript::GetLevelEnemyDistance())});
    standStill(body(), wheel_r.get());
    // The costume is applied before the counters advance, so each return shows the current pair
    // and prepares the next.
    applyCostumes();
    advanceCostumes();
}

// Back in the race twenty ahead after a car threw it off.
void level1Harley::setPos() {
    itselfCrashed = false;
    if (oppoBikeID == 0) play(object(), kModel, "drive-loop");
    else play(object(), "opponentTallguys", "race");
    setPosition(position() + glm::vec3(0.f, 0.f, 20.f));
    applyCostumes();
    advanceCostumes();
}

void level1Harley::onContact(const engine::Contact& contact) {
    if (contact.tag() != "car") return;
    play(object(), kModel, "crash");
    // Only the latest hit counts: the three seconds start over and the rival is moved ahead once.
    cancelInvoke("setPos");
    invoke("setPos", 3.f);
    itselfCrashed = true;
}
