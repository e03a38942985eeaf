/*
 * Runs the player's bike from the making of its rider model through to a revival. onCreate() picks
 * and places the model and onStart() resets the ride; after that onPhysicsStep() copies the
 * rider's death flags and picks a target torque, and onFrame() moves the rear wheel toward it or
 * brakes. onFrame() also casts the rays that make a gangster ahead a fatal hit and a ramp a
 * slow-motion flyover, which boolFalse() ends on a timer. Much of the ride state is static and
 * outlives a bike object, so it has to be reset explicitly.
 */
#include "ride/bike/heavyBikeTurns.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/media/Animation.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/ui/Describe.h"
#include "framework/startup/bikeSelection.h"
#include "frontend/garage/GarageManager.h"
#include "ride/bike/global_var.h"
#include "ride/bike/handleArrow.h"
#include "ride/bike/heavyBikeTurnControls.h"
#include "ride/bike/tiltControl.h"
#include "ride/camera/PhycamViews.h"
#include "ride/camera/cameraShake.h"
#include "ride/level/RideKeys.h"
#include "ride/level/endlessmodeGraphics.h"
#include "ride/level/RideReport.h"

namespace {
// Destroying a bike leaves the class's statics as they were, so this lambda puts them back to
// their starting values, along with handleArrow::start. A new static that must not carry over
// needs a line here too.
const engine::StaticReset resetBikeBody{[] {
    heavyBikeTurns::Instance.reset();
    heavyBikeTurns::isShielded = false;
    heavyBikeTurns::opponentCrashedCash = 0;
    heavyBikeTurns::score = 0;
    heavyBikeTurns::coins = 0;
    heavyBikeTurns::coinCash = 0;
    heavyBikeTurns::shieldOn = false;
    heavyBikeTurns::activateShield = false;
    heavyBikeTurns::motor_power = 150;
    heavyBikeTurns::startRace = false;
    heavyBikeTurns::speed_now = 0.f;
    heavyBikeTurns::hurdlePosition = 0.f;
    heavyBikeTurns::boostbool = false;
    heavyBikeTurns::isdead = false;
    heavyBikeTurns::jumpAnim = false;
    handleArrow::start = false;
}};

constexpr int kFlyoverViews[] = {17, 18, 25};
}  // namespace

void heavyBikeTurns::onCreate() {
    Instance = this;
    method("rampJump", &heavyBikeTurns::rampJump);
    method("boolFalse", &heavyBikeTurns::boolFalse);
    method("adjustCam", &heavyBikeTurns::adjustCam);
    routine("setVelocity", &heavyBikeTurns::setVelocity);

    // The rider model of the chosen bike and rider.
    const int bike = bikeSelection::bikeCount;
    // Riders are grouped by bike: with riderNum at 3, bike 2 and riderSelect() 1 give 1 + 1 * 3 =
    // 4, the fifth path. The order of playerPrefabs must match.
    const int index = ridekeys::riderSelect() + (bike - 1) * GarageManager::riderNum;
    if (index < 0 || index >= static_cast<int>(playerPrefabs.size())) {
        engine::Log::error("no rider model for bike " + std::to_string(bike) + " rider " +
                           std::to_string(ridekeys::riderSelect()));
        // Leaving here, or when the model doesn't load, keeps player and heavyBikeScript null,
        // which is why later code tests them before use.
        return;
    }
    const engine::Object* model = engine::Resources::load(playerPrefabs[static_cast<std::size_t>(index)]);
    if (!model) return;
    // The model is turned half a circle about y relative to the bike root.
    const glm::quat turned = transform().rotation() * glm::angleAxis(glm::pi<float>(), glm::vec3(0, 1, 0));
    engine::Object& copy = engine::instantiate(*model, transform().position(), turned, &transform());
    copy.setName(bike == 2 ? "playerFatguy" : "Player");
    player = &copy;
    heavyBikeScript = copy.getComponent<heavyBikeTurnControls>();
}

void heavyBikeTurns::onDestroy() { engine::clearIfSelf(Instance, this); }

void heavyBikeTurns::onStart() {
    opponentCrashedCash = 0;
    score = 0;
    coins = 0;
    coinCash = 0;
    activateShield = false;
    startRace = false;
    speed_now = 0.f;
    boostbool = false;
    isdead = false;
    jumpAnim = false;  // not left over from the last ride's jump
    // The shield state is set on both branches, so a shield left from the previous ride doesn't
    // carry over into a level without one.
    if (ridekeys::isShieldLevel(ridekeys::realLevel())) {
        turnShieldOn();
        isShielded = true;
    } else {
        shieldOff();
        isShielded = false;
    }
    counter = 0;
    velocityOnce = once = Ramponce = rampOnce = true;
    flyoverStart = false;
    layerMask = 2304;
    global_var::player_death = false;
    if (auto* body = getComponent<engine::Rigidbody>()) {
        body->setKinematic(false);
        if (COM) body->setCenterOfMass(COM->transform().localPosition());
    }
    if (auto* wheel = rear()) wheel->setMotorTorque(20.f);
    speed_now = 20.f;
    if (player)
        if (auto* clips = player->getComponent<engine::Animation>())
            if (auto* jump = clips->state("drive-hit2")) jump->speed = 0.5f;
    motor_power = 150;
    currentPower = 150;
    boost_power = 165;
    engine::App::current().addDescriber(*this, describeRide);
}

// Refreshes playerdead and crash, which onFrame() reads to decide on braking, so a death reaches
// the brakes through this step.
void heavyBikeTurns::onPhysicsStep() {
    playerdead = heavyBikeTurnControls::isdead;
    crash = heavyBikeScript && heavyBikeScript->crash;
    // Happens once per start: the first step after handleArrow::start lifts the torque to 40, and
    // onFrame() climbs from there. onStart() and revivalStart() arm it again.
    if (velocityOnce && handleArrow::start) {
        if (auto* wheel = rear()) wheel->setMotorTorque(40.f);
        speed_now = 40.f;
        velocityOnce = false;
    }
    if (global_var::player_death) return;
    if (startRace && !playerdead && !crash) {
        // Sets only the target; the wheel's real torque follows in onFrame(). Because it is chosen
        // again on each running step, a change of boostbool takes effect without further calls.
        motor_power = boostbool ? boost_power : currentPower;
        heavyBikeTurnControls::startGame = true;
    }
}

void heavyBikeTurns::onFrame() {
    if (activateShield) {
        activateShield = false;
        turnShieldOn();
    }
    engine::WheelCollider* wheel = rear();
    if (wheel) {
        const bool braking = global_var::player_death || !startRace || crash || playerdead ||
                             endlessmodeGraphics::gameMode != "Idle";
        if (braking) {
            // The brake is kept 150 above the drive, so a motor torque of 40 gets a brake of 190.
            // The motor torque itself is not lowered and carries on from its old value once
            // braking ends.
            wheel->setBrakeTorque(wheel->motorTorque() + 150.f);
        } else {
            // Not updated while braking, so speed_now then keeps its last value.
            if (parent)
                if (auto* body = parent->getComponent<engine::Rigidbody>()) speed_now = glm::length(body->velocity());
            wheel->setBrakeTorque(0.f);
            // One unit a frame, whatever the frame's length.
            const float torque = wheel->motorTorque();
            // From 40 to a target of 150 takes 110 frames, and a boost to 165 another 15. Above
            // the target it falls by one a frame in the same way.
            if (torque < static_cast<float>(motor_power)) wheel->setMotorTorque(torque + 1.f);
            else if (torque > static_cast<float>(motor_power) && torque >= 0.f) wheel->setMotorTorque(torque - 1.f);
        }
    }
    if (handleArrow::start && !isdead && !crash) castRays();
    // Also ends hops whose flag was set elsewhere, as colliding() does. once prevents a new timer
    // on every frame, and boolFalse() sets it again.
    if (flyoverStart && once) {
        invoke("boolFalse", 1.25f);
        once = false;
    }
}

// Both rays run along world z, whatever way the bike is turned. The upper one reaches 1.75 ahead
// of the bike and looks for gangsters; the lower one, close to the ground, reaches 0.8 and looks
// for ramps. They share the member hit, so the second overwrites what the first found.
void heavyBikeTurns::castRays() {
    const glm::vec3 at = transform().position();
    if (engine::Physics::raycast(at + glm::vec3(0.f, 0.5f, 0.75f), {0, 0, 1}, 1.f, layerMask, hit)) {
        engine::Collider& struck = *hit.collider;
        const bool gangster = struck.object().tag().find("Gangster") != std::string::npos ||
                              hit.transform().object().tag().find("gangsterAttack") != std::string::npos;
        if (gangster) {
            if (auto* capsule = dynamic_cast<engine::CapsuleCollider*>(&struck)) capsule->setRadius(0.4f);
            if (heavyBikeScript) heavyBikeScript->carCrash();
        }
    }
    if (engine::Physics::raycast(at + glm::vec3(0.f, 0.07f, 0.5f), {0, 0, 1}, 0.3f, layerMask, hit)) {
        const engine::Object* root = &hit.collider->object();
        while (root->parent()) root = root->parent();
        // Negative while the collider's origin is still ahead: bike at 99.5 and ramp at 100 give
        // -0.5, which passes. At 100.5 the value is 0.5 and the ramp is ignored as already passed.
        const float ahead = at.z - hit.collider->object().transform().position().z;
        if (root->name().find("Ramp") != std::string::npos && ahead <= 0.2f && rampOnce) {
            RampStarted();
            rampOnce = false;
        }
    }
}

// ---------------------------------------------------------------- flyover

void heavyBikeTurns::RampStarted() {
    // Ramponce guards this method for any caller, while rampOnce guards the ray test in
    // castRays(). boolFalse() opens both again after a flyover.
    if (!Ramponce) return;
    flyoverStart = true;
    if (auto* steering = getComponent<tiltControl>()) steering->flyoverStart = true;
    rampJumpStart();
    motor_power = currentPower;  // no boost over the jump
    // Sets the torque at once instead of letting onFrame() step toward it one unit a frame.
    if (auto* wheel = rear()) wheel->setMotorTorque(static_cast<float>(currentPower));
    engine::Log::info("flyover at speed " + engine::describeNumber(speed_now));
    // A bike slower than 10 gets a push forward as it enters the jump.
    if (speed_now < 10.f)
        if (auto* body = getComponent<engine::Rigidbody>()) body->addForce(transform().forward() * 500.f);
    engine::Time::setTimeScale(0.3f);
    const int index = engine::Random::Range(0, 9);
    // The remainder picks one of the three views: 7 % 3 is 1, which gives view 18.
    PhycamViews::counter = kFlyoverViews[index % 3];
    if (mainCamera) mainCamera->changeCamView();
    // A timer left from an earlier hop would otherwise end this flyover too early.
    cancelInvoke("boolFalse");
    invoke("boolFalse", 1.15f);
    Ramponce = false;
}

void heavyBikeTurns::rampJumpStart() {
    if (player)
        if (auto* clips = player->getComponent<engine::Animation>()) {
            if (auto* jump = clips->state("drive-hit2")) jump->speed = 2.5f;
            clips->play("drive-hit2");
        }
    // rampJump() follows after 0.35 s to slow the jump clip back to 0.5 and return to the riding
    // loop.
    invoke("rampJump", 0.35f);
    jumpAnim = true;
}

void heavyBikeTurns::rampJump() {
    jumpAnim = false;
    if (player)
        if (auto* clips = player->getComponent<engine::Animation>()) {
            if (auto* jump = clips->state("drive-hit2")) jump->speed = 0.5f;
            clips->play("drive-loop");
        }
}

// Ends a ramp flyover and an obstacle hop alike, since both set flyoverStart. The view and time
// scale are put back only if that flag is still set; the guards are reopened either way, so an
// extra call does no harm to them.
void heavyBikeTurns::boolFalse() {
    auto* steering = getComponent<tiltControl>();
    if (boostbool) motor_power = boost_power;
    if (flyoverStart) {
        rampOnce = true;
        flyoverStart = false;
        PhycamViews::counter = 2;
        if (mainCamera) mainCamera->changeCamView();
        engine::Time::setTimeScale(1.f);
        if (steering) steering->flyoverStart = false;
    }
    once = true;
    if (steering) steering->flyoverStart = false;
    flyoverStart = false;
    Ramponce = true;
}

// Returns time to normal after the slow motion and short physics step that playerDeath() sets.
void heavyBikeTurns::adjustCam() {
    engine::Time::setTimeScale(1.f);
    engine::Time::setFixedDeltaTime(0.02f);
}

// ---------------------------------------------------------------- revival

void heavyBikeTurns::revivalStart() {
    if (camshakeScript) camshakeScript->setEnabled(false);
    if (explosion) explosion->setActive(false);
    // With velocityOnce open again, the next physics step lifts the torque to 40 if
    // handleArrow::start is set, as the rider's RevivalStart() does.
    velocityOnce = once = Ramponce = rampOnce = true;
    counter = 0;
    flyoverStart = false;
    isdead = false;
    boostbool = false;
    startRace = true;
    tiltControl::startTiltAfterCam = true;
    global_var::player_death = false;
    if (auto* body = getComponent<engine::Rigidbody>()) {
        body->setKinematic(false);
        // Must come before the push: forward() is read from this rotation, so a bike left turned
        // by the crash would be driven off at an angle.
        transform().setRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
        body->addForce(transform().forward() * 500.f);
    }
    startRoutine("setVelocity");
    if (auto* wheel = rear()) wheel->setMotorTorque(20.f);
    speed_now = 20.f;
}

// Three pushes 0.33 s apart, the first one immediately, to help the bike away from a standstill.
// The body is looked up anew after each wait.
engine::Routine heavyBikeTurns::setVelocity() {
    for (int i = 0; i < 3; ++i) {
        if (auto* body = getComponent<engine::Rigidbody>()) body->addForce(transform().forward() * 100.f);
        co_await wait(0.33f);
    }
}
