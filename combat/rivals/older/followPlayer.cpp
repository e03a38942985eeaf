/*
 * Runs a rival that joins from far behind and then follows the player, swinging out around cars.
 * The sideways target xPosition is shared by the home lane, the car dodge and the boost lane, and
 * avoidCar tells whether a dodge currently owns the easing. Each frame eases, dodges, answers a
 * pending isCrashed and ends in drive, which leaves the choice of speed to race.
 */
#include "combat/rivals/older/followPlayer.h"

#include "combat/rivals/RivalDrive.h"
#include "combat/rivals/older/OlderRiding.h"
#include "engine/core/Object.h"
#include "engine/physics/Contact.h"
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
constexpr float kStartLane = -3.8f;
constexpr float kBoostLane = -4.f;
constexpr float kResetX = -5.f;
}  // namespace

engine::Rigidbody* followPlayer::body() const { return getComponent<engine::Rigidbody>(); }
glm::vec3 followPlayer::position() const { return transform().position(); }
void followPlayer::setPosition(const glm::vec3& at) { transform().setPosition(at); }

float followPlayer::playerZ() const { return PlayerView{playerTransform.get(), player.get()}.z(); }

float followPlayer::taggedPlayerZ() const { return PlayerView{playerTransform.get(), player.get()}.taggedZ(); }

float followPlayer::playerRootZ() const { return PlayerView{playerTransform.get(), player.get()}.rootZ(); }

engine::Rigidbody* followPlayer::playerBody() const { return PlayerView{playerTransform.get(), player.get()}.rootBody(); }

void followPlayer::dress() {
    // The namespace has to be spelled out, since the member function of the same name hides the
    // free one.
    olderriding::dress(object(), kModel, "biker_fat-01", biker, bikerCostume);
    olderriding::dress(object(), kModel, "bike_body", bike, bikeCostume);
}

void followPlayer::onCreate() {
    method("resetPosition", &followPlayer::resetPosition);
    method("setPos", &followPlayer::setPos);
}

void followPlayer::onStart() {
    bikeCostume = bikerCostume = 0;
    clearRace();
    // The first target is this fixed lane whatever originlaXPosition holds; the home lane becomes
    // the target in adopt_player_speed.
    xPosition = kStartLane;
    findPlayer(body());
    player_patchup_speed = 0.75f;
    startRoutine(startFollow());
}

// Joins the race far behind the player on its home lane, and catches up from there.
engine::Routine followPlayer::startFollow() {
    co_await wait(5.f);
    FollowPlayer = true;
    // With the player at z 600 the rival appears at 200. No wait lies between raising the flag and
    // this move, so no frame runs between the two.
    setPosition({originlaXPosition, position().y, taggedPlayerZ() - 400.f});
}

void followPlayer::onFrame() {
    readRide();
    // During a dodge the easing is left to dodge.move below.
    if (!avoidCar) {
        easeToward(object(), xPosition, 0.1f);
    }
    heightGuard();
    CarDodge dodge{avoidCar, xPosition, targetObj, dist, hit, layerMask};
    dodge.steer(position());
    dodge.move(object());
    if (handleArrow::start && death && !itselfCrashed && !heavyBikeTurns::boostbool && wheel_r) wheel_r->setMotorTorque(30.f);
    // A one-time request: it is lowered as it is served, and the rival goes to its home lane at
    // the same z. The target is untouched, so later easing starts from there toward xPosition.
    if (isCrashed) {
        isCrashed = false;
        setPosition({originlaXPosition, 0.2f, position().z});
    }
    drive();
}

void followPlayer::heightGuard() { keepOnRoad(object(), xPosition); }

void followPlayer::drive() {
    if (race(*this, kDrive, body(), playerBody(), playerZ(), taggedPlayerZ())) xPosition = kBoostLane;
}

void followPlayer::speed_up() {
    // Torque builds up by 2 a call on top of what the wheel has.
    if (wheel_r) wheel_r->setMotorTorque(wheel_r->motorTorque() + 2.f);
}

void followPlayer::adopt_player_speed() {
    Pace{object(), body(), playerBody(), wheel_r.get(), wheel_r_player.get(), own_vel_magnitude, player_vel_magnitude, flag,
         player_patchup_speed}
        .match(playerZ(), playerZ(), kPace);
    const float dz = playerZ() - position().z;
    // The window includes -3 but not 3: with the player at z 100, a rival at 103 is still
    // alongside and one at 97 is not. Outside it the home lane replaces the target even while a
    // dodge runs.
    if (dz < -3.f || dz >= 3.f) xPosition = originlaXPosition;
    else if (avoidCar) {
        heightGuard();
        // Leaves before the easing below, as onFrame already moves the rival for the dodge.
        return;
    }
    easeToward(object(), xPosition, 0.1f);
    heightGuard();
}

void followPlayer::onPhysicsStep() {
    if (skipped(*this, skipClick)) resetPosition();
}

void followPlayer::resetPosition() {
    setPosition({kResetX, 0.2f, playerRootZ() - static_cast<float>(levelScript::GetLevelEnemyDistance())});
    standStill(body(), wheel_r.get());
    // Dressing comes before advancing, so the current costume is worn now and the next one waits
    // for the next return.
    dress();
    advanceCostumes();
}

void followPlayer::setPos() {
    itselfCrashed = false;
    play(object(), kModel, "drive-loop");
    setPosition(position() + glm::vec3(0.f, 0.f, 20.f));
    dress();
    advanceCostumes();
}

void followPlayer::onContact(const engine::Contact& contact) {
    if (contact.tag() != "car") return;
    play(object(), kModel, "crash");
    // Dropping the pending return first keeps two quick hits from moving the rival forward twice.
    cancelInvoke("setPos");
    invoke("setPos", 3.f);
    itselfCrashed = true;
}
