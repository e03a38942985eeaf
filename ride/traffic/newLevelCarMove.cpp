/*
 * Drives a traffic car forward and, on some levels, from lane to lane. The parent object carries
 * the position, while this object only yaws and rolls. A lane change runs as a cycle: onFrame
 * turns the chosen moveTowardLane flag into a target, checkForIndicator sets direction and lights,
 * steer shifts the parent, and a delayed laneReset picks the next lane and opens the cycle again.
 * Driving needs the parent's startMove to report startMoving; clearing the road ahead does not.
 */
#include "ride/traffic/newLevelCarMove.h"

#include <cmath>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "framework/startup/bikeSelection.h"
#include "ride/level/RideKeys.h"
#include "ride/level/endlessmodeGraphics.h"
#include "ride/traffic/startMove.h"

namespace {
constexpr float kRay = 0.75f;
constexpr float kWheelSpin = -1000.f;
constexpr float kTurnOff = 1.5f;

void show(const engine::Ref<engine::Object>& o, bool on) {
    if (o) o->setActive(on);
}
}  // namespace

bool isPushableTraffic(const engine::Object& collider) {
    const std::string& name = collider.name();
    // Both tests are needed: the layer alone would let through traffic parts that are neither cars
    // nor barrels.
    return collider.layer() == engine::LayerMask::NameToLayer("Traffic") &&
           (name.find("Car") != std::string::npos || name.find("barrel") != std::string::npos);
}

void sendBackTraffic(engine::Object& collider) {
    // A collider with nothing above it has no car to move.
    engine::Object* car = collider.parent();
    if (!car) return;
    // Moved before it is hidden, so if it is activated again it no longer stands in this car's
    // way.
    car->transform().translate(-car->transform().forward() * newLevelCarMove::kPushBack);
    car->setActive(false);
}

engine::Object* newLevelCarMove::root() const { return object().parent(); }

void newLevelCarMove::onCreate() {
    method("laneReset", &newLevelCarMove::laneReset);
    method("turnOffIndicator", &newLevelCarMove::turnOffIndicator);
}

void newLevelCarMove::onStart() {
    levelNumber = ridekeys::realLevel();
    keepMoving = true;
    if (const engine::Object* r = root()) {
        currentLane = r->transform().position().x;
        // A script assigned beforehand is kept; otherwise the parent's is used, and with neither
        // the car does not drive.
        if (!script) script = r->getComponent<startMove>();
    }
    // Lane centres as world x, rising from left to right; the comparisons in checkForIndicator and
    // laneReset rely on that order.
    Lane1 = 1.46f;
    Lane2 = 2.42f;
    Lane3 = 3.32f;
    Lane4 = 4.11f;
    move = "start";
    for (const auto* o : {&leftIndicator, &rightIndicator, &leftspotlight, &rightspotlight}) show(*o, false);
    myTimer = 1.f;
    // This starts the lane cycle; on other levels the flag begins false and laneReset is not
    // scheduled.
    checkForLaneChange = levelNumber == 4 || levelNumber == 14;
    if (bikeSelection::bikeCount == 1 || bikeSelection::bikeCount == 2) {
        normalSpeed = 5.f;
        tiltSpeed = 0.3f;
    }
    if (!player) player = engine::findWithTag("Player");
}

void newLevelCarMove::clearTheWay() {
    // The ray starts 1 ahead and reaches 0.75, so it covers 1 to 1.75 in front of the object's
    // origin along world z.
    const glm::vec3 from = transform().position() + glm::vec3(0.f, 0.2f, 1.f);
    engine::RaycastHit hit;
    if (!engine::Physics::raycast(from, {0.f, 0.f, 1.f}, kRay, engine::LayerMask::maskOf(engine::LayerMask::NameToLayer("Traffic")), hit))
        return;
    if (isPushableTraffic(hit.object())) sendBackTraffic(hit.object());
}

void newLevelCarMove::blink(float dt) {
    if (!turnLeftIndicatorOn && !turnrightIndicatorOn) return;
    myTimer -= dt;
    // The timer restarts at 1 and fires below 0.8, so the light toggles about every 0.2 s.
    if (myTimer >= 0.8f) return;
    myTimer = 1.f;
    show(turnLeftIndicatorOn ? leftIndicator : rightIndicator, reset);
    reset = !reset;
}

void newLevelCarMove::steer(float dt) {
    engine::Object* r = root();
    if (!r) return;
    engine::Transform& rt = r->transform();
    engine::Transform& body = transform();
    const glm::vec3 at = rt.position();
    glm::vec3 angles = body.localEulerAngles();
    float yaw = 0.f, roll = 0.f;
    if (movingLeft) {
        if (at.x > target) {
            // Clamped to the target, so a long frame cannot overshoot the lane. From 3.32 to 2.42
            // at a tiltSpeed of 0.3 the shift takes 3 s.
            rt.setPosition({std::max(target, at.x - tiltSpeed * dt), at.y, at.z});
            yaw = -4.f;
            roll = -1.f;
        } else {
            // Reached on the frame after arrival; the indicator goes on blinking for kTurnOff
            // seconds more.
            invoke("turnOffIndicator", kTurnOff);
            movingLeft = false;
        }
    } else if (movingRight) {
        if (at.x < target) {
            rt.setPosition({std::min(target, at.x + tiltSpeed * dt), at.y, at.z});
            yaw = 4.f;
            roll = 1.f;
        } else {
            invoke("turnOffIndicator", kTurnOff);
            movingRight = false;
        }
    }
    // With no lane change running, yaw and roll are 0, so the same easing brings the body level
    // again.
    angles.y = engine::math::lerpAngle(angles.y, yaw, 3.f * dt);
    angles.z = engine::math::lerpAngle(angles.z, roll, 3.f * dt);
    body.setLocalEulerAngles(angles);
}

void newLevelCarMove::onFrame() {
    const float dt = engine::Time::deltaTime();
    clearTheWay();
    const bool driving = script && script->startMoving;
    if (driving) {
        if (checkForLaneChange) {
            // Cleared at once so the choice is made a single time; laneReset sets it again after
            // kLaneSeconds.
            checkForLaneChange = false;
            if (moveTowardLane1) {
                target = Lane1;
                checkForIndicator();
            } else if (moveTowardLane2) {
                target = Lane2;
                checkForIndicator();
            } else if (moveTowardLane3) {
                target = Lane3;
                checkForIndicator();
            }
            // Tested outside the chain above, so lane 4 wins if another flag is set too.
            if (moveTowardLane4) {
                target = Lane4;
                checkForIndicator();
            }
            invoke("laneReset", kLaneSeconds);
        }
        blink(dt);
        steer(dt);
    }
    move = endlessmodeGraphics::gameMode;
    engine::Object* r = root();
    if (driving && keepMoving && move != "Pause" && move != "GameOver" && r) {
        for (const auto* wheel : {&WheelFL, &wheelRL, &wheelFR, &wheelRR})
            if (*wheel) (*wheel)->transform().rotate({kWheelSpin * dt, 0.f, 0.f});
        r->transform().translate({0.f, 0.f, normalSpeed * dt});
    }
    // Once the car is 1 or more behind the player it stops, and getting ahead again does not
    // restart it.
    if (r && player && r->transform().position().z - player->transform().position().z <= -1.f) {
        show(leftspotlight, false);
        show(rightspotlight, false);
        keepMoving = false;
    }
}

void newLevelCarMove::checkForIndicator() {
    show(leftIndicator, false);
    show(rightIndicator, false);
    // A smaller x lies to the left: going from 3.32 to 2.42 signals left. Equal values mean no
    // change, so the lights and flags are cleared.
    if (currentLane > target) {
        show(leftIndicator, true);
        show(leftspotlight, true);
        turnLeftIndicatorOn = movingLeft = true;
        turnrightIndicatorOn = movingRight = false;
    } else if (currentLane < target) {
        show(rightIndicator, true);
        show(rightspotlight, true);
        turnrightIndicatorOn = movingRight = true;
        turnLeftIndicatorOn = movingLeft = false;
    } else {
        show(leftspotlight, false);
        show(rightspotlight, false);
        turnLeftIndicatorOn = turnrightIndicatorOn = movingLeft = movingRight = false;
    }
}

void newLevelCarMove::turnOffIndicator() {
    show(leftIndicator, false);
    show(rightIndicator, false);
    turnLeftIndicatorOn = turnrightIndicatorOn = false;
}

void newLevelCarMove::laneReset() {
    checkForLaneChange = true;
    show(leftspotlight, false);
    show(rightspotlight, false);
    // The target counts as the lane reached, so the tests below compare the same value under two
    // names.
    currentLane = target;
    moveTowardLane1 = moveTowardLane2 = moveTowardLane3 = moveTowardLane4 = false;
    // An inner lane has two neighbours and a draw picks one: from lane 3 (3.32) an odd number
    // gives lane 4, an even one lane 2. Lane 2 chooses between 3 and 1 in the next test.
    if (Lane2 < target && target < Lane4) {
        if (engine::Random::Range(0, 10) % 2 == 1) moveTowardLane4 = true;
        else moveTowardLane2 = true;
    }
    if (Lane1 < currentLane && currentLane < Lane3) {
        if (engine::Random::Range(0, 10) % 2 == 1) moveTowardLane3 = true;
        else moveTowardLane1 = true;
    }
    // The outer lanes have a single neighbour: 1.46 leads to lane 2, and 4.11 to lane 3.
    if (currentLane < Lane2) moveTowardLane2 = true;
    if (currentLane > Lane3) moveTowardLane3 = true;
}
