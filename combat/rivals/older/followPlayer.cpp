#include "combat/rivals/older/followPlayer.h"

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
constexpr const char* kModel = "opponentFatguy";
constexpr float kStartLane = -3.8f;
constexpr float kBoostLane = -4.f;
constexpr float kResetX = -5.f;
}  // namespace

engine::Rigidbody* followPlayer::body() const { return getComponent<engine::Rigidbody>(); }
glm::vec3 followPlayer::position() const { return transform().position(); }
void followPlayer::setPosition(const glm::vec3& at) { transform().setPosition(at); }

float followPlayer::playerZ() const {
    const engine::Object* at = playerTransform ? playerTransform.get() : player.get();
    return at ? at->transform().position().z : 0.f;
}

float followPlayer::taggedPlayerZ() const { return player ? player->transform().position().z : playerZ(); }

float followPlayer::playerRootZ() const {
    const engine::Object* at = player ? player.get() : playerTransform.get();
    return at ? rootOf(*at).transform().position().z : 0.f;
}

engine::Rigidbody* followPlayer::playerBody() const {
    const engine::Object* at = player ? player.get() : playerTransform.get();
    return at ? rootOf(*at).getComponent<engine::Rigidbody>() : nullptr;
}

void followPlayer::dress() {
    olderriding::dress(object(), kModel, "biker_fat-01", biker, bikerCostume);
    olderriding::dress(object(), kModel, "bike_body", bike, bikeCostume);
}

void followPlayer::advanceCostumes() {
    bikeCostume = (bikeCostume + 1) % kCostumes;
    bikerCostume = (bikerCostume + 1) % kCostumes;
}

void followPlayer::onCreate() {
    method("resetPosition", &followPlayer::resetPosition);
    method("setPos", &followPlayer::setPos);
}

void followPlayer::onStart() {
    bikeCostume = bikerCostume = 0;
    playerLeftSide = playerRightSide = playerAhead = false;
    avoidCar = FollowPlayer = isCrashed = itselfCrashed = death = false;
    xOnce = true;
    layerMask = 512;
    xPosition = kStartLane;
    player = engine::findWithTag("Player");
    if (const heavyBikeTurns* bikeBody = player ? player->getComponent<heavyBikeTurns>() : nullptr)
        childPlayer = bikeBody->player;
    if (engine::Rigidbody* b = body(); b && com) b->setCenterOfMass(com->transform().localPosition());
    flag = skipClick = false;
    player_patchup_speed = 0.75f;
    startRoutine(startFollow());
}

// Joins the race far behind the player on its home lane, and catches up from there.
engine::Routine followPlayer::startFollow() {
    co_await wait(5.f);
    FollowPlayer = true;
    setPosition({originlaXPosition, position().y, taggedPlayerZ() - 400.f});
}

void followPlayer::onFrame() {
    const heavyBikeTurnControls* rider = playerRider();
    crash = rider && rider->crash;
    death = heavyBikeTurnControls::isdead;
    if (!avoidCar) {
        glm::vec3 at = position();
        at.x += (xPosition - at.x) * 0.1f;
        setPosition(at);
    }
    heightGuard();
    CarDodge dodge{avoidCar, xPosition, targetObj, dist, hit, layerMask};
    dodge.steer(position());
    dodge.move(object());
    if (handleArrow::start && death && !itselfCrashed && !heavyBikeTurns::boostbool && wheel_r) wheel_r->setMotorTorque(30.f);
    if (isCrashed) {
        isCrashed = false;
        setPosition({originlaXPosition, 0.2f, position().z});
    }
    drive();
}

void followPlayer::heightGuard() {
    const glm::vec3 at = position();
    if (at.y < -0.1f || at.y >= 2.f) setPosition({xPosition, 0.1f, at.z});
}

void followPlayer::drive() {
    engine::WheelCollider* wheel = wheel_r.get();
    const bool boosting = heavyBikeTurns::boostbool;
    if (crash && !death) {
        if (resetOnce) {
            resetOnce = false;
            invoke("resetPosition", 5.f);
        }
        return;
    }
    if (handleArrow::start && !crash && !death && !itselfCrashed && !boosting) {
        if (!FollowPlayer) {
            copyPlayer(wheel, wheel_r_player.get(), body(), playerBody());
            return;
        }
        resetOnce = true;
        if (wheel) wheel->setBrakeTorque(0.f);
        const float z = position().z, pz = taggedPlayerZ();
        if (z < pz - 3.f) speed_up();
        else if (z > pz) adopt_player_speed();
        if (playerZ() - position().z < -170.f) {
            setPosition({position().x, position().y, pz + 130.f});
            if (wheel) wheel->setMotorTorque(20.f);
        }
        return;
    }
    if (itselfCrashed) {
        if (wheel) wheel->setMotorTorque(0.f);
        if (resetOnce) {
            resetOnce = false;
            invoke("resetPosition", 5.f);
        }
        return;
    }
    if (boosting && wheel && wheel->motorTorque() > 15.f && own_vel_magnitude > 0.f) {
        wheel->setMotorTorque(wheel->motorTorque() - 2.f);
        own_vel_magnitude -= 0.5f;
        if (engine::Rigidbody* b = body()) b->setVelocity(directionOf(b->velocity()) * own_vel_magnitude);
        xPosition = kBoostLane;
    }
}

void followPlayer::speed_up() {
    if (wheel_r) wheel_r->setMotorTorque(wheel_r->motorTorque() + 2.f);
}

void followPlayer::adopt_player_speed() {
    engine::Rigidbody* own = body();
    const engine::Rigidbody* theirs = playerBody();
    const float p = theirs ? glm::length(theirs->velocity()) : 0.f;
    const glm::vec3 velocity = own ? own->velocity() : glm::vec3(0.f);
    const float v = glm::length(velocity);
    player_vel_magnitude = p;
    own_vel_magnitude = v;
    const glm::vec3 direction = directionOf(velocity);
    if (p >= v || flag) {
        flag = true;
        if (position().z - playerZ() < 0.25f) {
            setPosition({position().x, position().y, playerZ()});
            if (own) own->setVelocity(direction * p * 0.9992f);
        } else {
            if (wheel_r && wheel_r_player) wheel_r->setMotorTorque(wheel_r_player->motorTorque());
            if (own) own->setVelocity(direction * p * player_patchup_speed);
        }
    } else if (wheel_r && wheel_r->motorTorque() > 0.f && v > 0.f) {
        wheel_r->setMotorTorque(wheel_r->motorTorque() - 6.f);
        own_vel_magnitude = v - 2.f;
        if (own) own->setVelocity(direction * (v - 2.f));
    }
    const float dz = playerZ() - position().z;
    if (dz < -3.f || dz >= 3.f) xPosition = originlaXPosition;
    else if (avoidCar) {
        heightGuard();
        return;
    }
    glm::vec3 at = position();
    at.x += (xPosition - at.x) * 0.1f;
    setPosition(at);
    heightGuard();
}

void followPlayer::onPhysicsStep() {
    const heavyBikeTurnControls* rider = playerRider();
    skipClick = rider && rider->skipClicked;
    if (!skipClick) return;
    cancelInvoke("resetPosition");
    resetPosition();
}

void followPlayer::resetPosition() {
    setPosition({kResetX, 0.2f, playerRootZ() - static_cast<float>(levelScript::GetLevelEnemyDistance())});
    if (engine::Rigidbody* b = body()) {
        b->setVelocity({0.f, 0.f, 0.f});
        b->setAngularVelocity({0.f, 0.f, 0.f});
    }
    if (wheel_r) {
        wheel_r->setMotorTorque(0.f);
        wheel_r->setBrakeTorque(1000.f);
    }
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
    cancelInvoke("setPos");
    invoke("setPos", 3.f);
    itselfCrashed = true;
}
