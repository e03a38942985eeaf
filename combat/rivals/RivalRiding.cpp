/*
 * Paces rival riders against the player by writing positions, velocities and wheel torque
 * directly. The state stays with the callers, who pass in bodies, wheels and flags; a null body or
 * wheel is skipped. Pace::match latches the flag it is given, so a faster rival sheds torque until
 * the player has once caught up and is tied to the player's speed from then on. resetAfter queues
 * the "resetPosition" call that skipped drops.
 */
#include "combat/rivals/RivalRiding.h"

#include <cmath>
#include <limits>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "ride/bike/heavyBikeTurnControls.h"
#include "ride/bike/heavyBikeTurns.h"

namespace rivalriding {

bool contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

const engine::Object& rootOf(const engine::Object& o) {
    const engine::Object* r = &o;
    while (r->parent()) r = r->parent();
    return *r;
}

heavyBikeTurnControls* playerRider() {
    const heavyBikeTurns* bike = heavyBikeTurns::Instance.get();
    return bike ? bike->heavyBikeScript.get() : nullptr;
}

// The threshold keeps a near-zero speed out of the division. A velocity scaled from the zero
// vector stays zero, whatever the speed.
glm::vec3 directionOf(const glm::vec3& velocity) {
    const float speed = glm::length(velocity);
    return speed > 0.00001f ? velocity / speed : glm::vec3(0.f);
}

float PlayerView::x() const {
    const engine::Object* at = bike ? bike : tagged;
    return at ? at->transform().position().x : 0.f;
}

float PlayerView::z() const {
    const engine::Object* at = bike ? bike : tagged;
    return at ? at->transform().position().z : 0.f;
}

float PlayerView::rootZ() const {
    const engine::Object* at = tagged ? tagged : bike;
    return at ? rootOf(*at).transform().position().z : 0.f;
}

engine::Rigidbody* PlayerView::rootBody() const {
    const engine::Object* at = tagged ? tagged : bike;
    return at ? rootOf(*at).getComponent<engine::Rigidbody>() : nullptr;
}

float PlayerView::taggedZ() const { return tagged ? tagged->transform().position().z : z(); }

// A call covers a share of what is left: from x 1 toward 3 with share 0.1 the rider lands on 1.2,
// then on 1.38. Frame time plays no part, so the pace depends on how often this is called.
float easeToward(engine::Object& rider, float x, float share) {
    glm::vec3 at = rider.transform().position();
    at.x += (x - at.x) * share;
    rider.transform().setPosition(at);
    return at.x;
}

void keepOnRoad(engine::Object& rider, float x, float ceiling, float y) {
    const glm::vec3 at = rider.transform().position();
    if (at.y < -0.1f || at.y >= ceiling) rider.transform().setPosition({x, y, at.z});
}

void dropBack(engine::Object& rider, engine::WheelCollider* wheel, float playerZ, float taggedZ) {
    const glm::vec3 at = rider.transform().position();
    // The lead is negated here: a player at 100 and a rival at 271 give -171, and with taggedZ 100
    // the rival lands on 230, well inside the limit.
    if (playerZ - at.z >= -170.f) return;
    rider.transform().setPosition({at.x, at.y, taggedZ + 130.f});
    if (wheel) wheel->setMotorTorque(20.f);
}

engine::Object* nearestAhead(const char* tag, const glm::vec3& from, float& dist) {
    engine::Object* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (engine::Object* o : engine::findAllWithTag(tag)) {
        const glm::vec3 there = o->transform().position();
        const glm::vec3 d = there - from;
        // Only z decides what is ahead, while the distance counts x and y too. Squares are
        // compared to spare the root, and on a tie the first one found stays.
        if (there.z <= from.z || glm::dot(d, d) >= best) continue;
        best = glm::dot(d, d);
        nearest = o;
    }
    dist = nearest ? std::sqrt(best) : 0.f;
    return nearest;
}

void copyPlayer(engine::WheelCollider* own, const engine::WheelCollider* players, engine::Rigidbody* body,
                const engine::Rigidbody* playerBody) {
    if (own && players) own->setMotorTorque(players->motorTorque());
    if (body && playerBody) body->setVelocity(playerBody->velocity());
}

void RivalBike::findPlayer(engine::Rigidbody* own) {
    player = engine::findWithTag("Player");
    if (const heavyBikeTurns* bikeBody = player ? player->getComponent<heavyBikeTurns>() : nullptr)
        childPlayer = bikeBody->player;
    if (own && com) own->setCenterOfMass(com->transform().localPosition());
    flag = skipClick = false;
}

void RivalBike::readRide() {
    const heavyBikeTurnControls* rider = playerRider();
    crash = rider && rider->crash;
    death = heavyBikeTurnControls::isdead;
}

bool skipped(engine::Component& rival, bool& skipClick) {
    const heavyBikeTurnControls* rider = playerRider();
    skipClick = rider && rider->skipClicked;
    // Left queued, the reset would fire again after the caller's immediate one.
    if (skipClick) rival.cancelInvoke("resetPosition");
    return skipClick;
}

void resetAfter(engine::Component& rival, bool& resetOnce, float delay) {
    if (!resetOnce) return;
    // Closed before queuing, so asking again on later frames adds no second reset.
    resetOnce = false;
    rival.invoke("resetPosition", delay);
}

void standStill(engine::Rigidbody* body, engine::WheelCollider* wheel) {
    if (body) {
        body->setVelocity({0.f, 0.f, 0.f});
        body->setAngularVelocity({0.f, 0.f, 0.f});
    }
    if (wheel) {
        wheel->setMotorTorque(0.f);
        // The brake stays on until the rival's own code releases it; the other functions here
        // change motor torque alone.
        wheel->setBrakeTorque(1000.f);
    }
}

bool boostSlowDown(engine::WheelCollider* wheel, engine::Rigidbody* body, float& ownSpeed) {
    // From torque 20, successive calls leave 18, 16 and 14, then it stops. ownSpeed is the
    // caller's figure, not read from the body.
    if (!wheel || wheel->motorTorque() <= 15.f || ownSpeed <= 0.f) return false;
    wheel->setMotorTorque(wheel->motorTorque() - 2.f);
    ownSpeed -= 0.5f;
    if (body) body->setVelocity(directionOf(body->velocity()) * ownSpeed);
    return true;
}

void Pace::match(float playerZ, float snapZ, const PaceRule& rule) {
    const float p = theirs ? glm::length(theirs->velocity()) : 0.f;
    const glm::vec3 velocity = own ? own->velocity() : glm::vec3(0.f);
    const float v = glm::length(velocity);
    playerSpeed = p;
    ownSpeed = v;
    const glm::vec3 direction = directionOf(velocity);
    // Once set, flag keeps the rival in this branch even when it is the faster one.
    if (p >= v || flag) {
        flag = true;
        const glm::vec3 at = rider.transform().position();
        // The gap is signed, so a rival behind the player snaps too: 80 against 100 gives -20,
        // which is under a positive closeGap.
        if (at.z - playerZ < rule.closeGap) {
            rider.transform().setPosition({at.x, at.y, snapZ});
            if (own) own->setVelocity(direction * p * rule.closeFactor);
        } else {
            if (wheel && playerWheel) wheel->setMotorTorque(playerWheel->motorTorque());
            if (own) own->setVelocity(direction * p * patchup);
        }
    } else if (rule.brakeHard) {
        if (wheel && wheel->motorTorque() > 0.f && v > 0.f) {
            wheel->setMotorTorque(wheel->motorTorque() - 6.f);
            ownSpeed = v - 2.f;
            if (own) own->setVelocity(direction * (v - 2.f));
        }
    } else if (wheel && wheel->motorTorque() > 0.f) {
        wheel->setMotorTorque(wheel->motorTorque() - 2.f);
        // Only the reported speed drops here; the body's velocity is left to the torque and read
        // afresh on the next call.
        ownSpeed -= 0.5f;
    }
}

}  // namespace rivalriding
