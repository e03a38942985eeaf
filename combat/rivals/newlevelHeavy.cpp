/*
 * Rides the tall rival along one fixed lane, kLane, leaving it only to pass a hurdle. Each frame
 * eases the bike toward xPosition, guards its height, looks for a hurdle and then lets the shared
 * race rule act, which may send the target back to the lane. The flag avoidCar marks a dodge under
 * way and blocks a second choice of side until the first is nearly done. A car contact plays the
 * death clip and raises itselfCrashed, and the delayed setPos call brings the rival back.
 */
#include "combat/rivals/newlevelHeavy.h"

#include <cmath>
#include <string>

#include "combat/rivals/RivalDrive.h"
#include "combat/rivals/RivalRiding.h"
#include "engine/core/Object.h"
#include "engine/media/Animation.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Renderer.h"
#include "frontend/tracks/levelScript.h"
#include "ride/bike/handleArrow.h"
#include "ride/bike/heavyBikeTurnControls.h"
#include "ride/bike/heavyBikeTurns.h"

using namespace rivalriding;

namespace {
// When it resets and how near behind the player it stops catching up.
constexpr rivalriding::DriveRule kDrive{5.f, 5.f, 3.f, 0.f};
// How it keeps the player's pace once level or ahead.
constexpr rivalriding::PaceRule kPace{0.25f, 0.9992f, true};
constexpr const char* kModel = "opponentTallguys";

// A missing model or animation component makes this do nothing, so callers need no check of their
// own.
void play(engine::Object& root, const char* clip) {
    if (engine::Object* model = root.findChild(kModel))
        if (auto* clips = model->getComponent<engine::Animation>()) clips->play(clip);
}
}  // namespace

engine::Rigidbody* newlevelHeavy::body() const { return getComponent<engine::Rigidbody>(); }
glm::vec3 newlevelHeavy::position() const { return transform().position(); }
void newlevelHeavy::setPosition(const glm::vec3& at) { transform().setPosition(at); }

float newlevelHeavy::playerZ() const { return PlayerView{playerTransform.get(), player.get()}.z(); }

float newlevelHeavy::playerRootZ() const { return PlayerView{playerTransform.get(), player.get()}.rootZ(); }

engine::Rigidbody* newlevelHeavy::playerBody() const { return PlayerView{playerTransform.get(), player.get()}.rootBody(); }

// The costume on the two named meshes of the tall rider; a mesh the model lacks is left out.
void newlevelHeavy::dress(const char* riderMesh, const char* bikeMesh) {
    const engine::Object* model = object().findChild(kModel);
    if (!model) return;
    const auto put = [model](const char* mesh, const std::vector<engine::Texture>& looks, int costume) {
        engine::Object* part = model->findChild(mesh);
        auto* renderer = part ? part->getComponent<engine::Renderer>() : nullptr;
        // A costume number outside the list leaves the mesh with its current look.
        if (renderer && costume >= 0 && costume < static_cast<int>(looks.size()))
            renderer->material().setMainTexture(looks[static_cast<std::size_t>(costume)]);
    };
    put(riderMesh, biker, bikerCostume);
    put(bikeMesh, bike, bikeCostume);
}

void newlevelHeavy::onCreate() {
    // The delayed call in onContact finds setPos by this string, so the two must stay the same.
    method("resetPosition", &newlevelHeavy::resetPosition);
    method("setPos", &newlevelHeavy::setPos);
    method("resetXonce", &newlevelHeavy::resetXonce);
}

void newlevelHeavy::onStart() {
    bikeCostume = bikerCostume = 0;
    clearRace();
    xPosition = kLane;
    findPlayer(body());
    player_patchup_speed = 0.75f;
    startRoutine(startFollow());
}

// Five behind the player once the first two seconds have passed.
engine::Routine newlevelHeavy::startFollow() {
    co_await wait(2.f);
    FollowPlayer = true;
    // A player at 100 puts the rival at 95; without a tagged player, playerZ() stands in.
    setPosition({kLane, position().y, (player ? player->transform().position().z : playerZ()) - 5.f});
}

void newlevelHeavy::onFrame() {
    readRide();
    if (!avoidCar) {
        easeToward(object(), xPosition, 0.1f);
    }
    heightGuard();
    dodge();
    if (avoidCar) {
        // A dodge ends within 0.5 of its target, but xPosition is not changed by that, so the
        // ordinary easing covers the rest. The rival keeps this line until drive or
        // adopt_player_speed sends it back to the lane.
        if (std::abs(easeToward(object(), xPosition, 0.1f) - xPosition) < 0.5f) avoidCar = false;
    }
    if (handleArrow::start && death && !itselfCrashed && !heavyBikeTurns::boostbool && wheel_r) wheel_r->setMotorTorque(30.f);
    if (isCrashed) {
        isCrashed = false;
        setPosition({kLane, 0.2f, position().z});
    }
    drive();
}

void newlevelHeavy::heightGuard() { keepOnRoad(object(), xPosition); }

engine::Object* newlevelHeavy::GetTarget() {
    // The search also receives dist, which dodge reads directly afterwards, so the range test
    // there depends on this call coming first.
    engine::Object* hurdle = nearestAhead("newLevelHurdle", position(), dist);
    targetObj = hurdle;
    return hurdle;
}

bool newlevelHeavy::rayFindsPlayer(glm::vec3 direction) {
    const glm::vec3 at = position();
    // The start lies 0.6 to the right for both directions, so a cast to the right covers 0.6 to
    // 3.85 beside the rival and one to the left covers 0.6 to -2.65.
    if (!engine::Physics::raycast({at.x + 0.6f, at.y + 1.f, at.z}, direction, 3.25f, layerMask, hit)) return false;
    const engine::Object& struck = hit.collider->object();
    return contains(struck.tag(), "Player") || contains(rootOf(struck).name(), "bikeParent");
}

// Two and a half units past a hurdle ahead, to the side the player does not ride on.
void newlevelHeavy::dodge() {
    const engine::Object* hurdle = GetTarget();
    if (!hurdle || dist <= 0.f || dist > 35.f) return;
    const float ox = hurdle->transform().position().x;
    const float d = position().x - ox;
    // With the hurdle at 0 and the rival at 1, the target is 2.5, or -2.5 when the player is found
    // on the right. More than 3 units to either side, the hurdle is no obstacle and nothing
    // changes.
    if (d >= 0.f && d <= 3.f && !avoidCar) {
        avoidCar = true;
        xPosition = rayFindsPlayer({1.f, 0.f, 0.f}) ? ox - 2.5f : ox + 2.5f;
    }
    if (d >= -3.f && d < 0.f) {
        if (avoidCar) return;
        avoidCar = true;
        // The mirrored case, for a rival left of the hurdle: it passes on the left unless the
        // player is found there.
        xPosition = rayFindsPlayer({-1.f, 0.f, 0.f}) ? ox + 2.5f : ox - 2.5f;
    }
}

void newlevelHeavy::drive() {
    const float taggedZ = PlayerView{playerTransform.get(), player.get()}.taggedZ();
    if (race(*this, kDrive, body(), playerBody(), playerZ(), taggedZ)) xPosition = kLane;
}

void newlevelHeavy::speed_up() {
    // The 2 is added to the present torque, so repeated calls build up.
    if (wheel_r) wheel_r->setMotorTorque(wheel_r->motorTorque() + 2.f);
}

void newlevelHeavy::adopt_player_speed() {
    Pace{object(), body(), playerBody(), wheel_r.get(), wheel_r_player.get(), own_vel_magnitude, player_vel_magnitude, flag,
         player_patchup_speed}
        .match(playerZ(), playerZ(), kPace);
    const float dz = playerZ() - position().z;
    // Three or more units from the player the lane is restored even during a dodge. Closer in, a
    // dodge keeps its target and only the height is guarded, as onFrame does the easing.
    if (dz < -3.f || dz >= 3.f) xPosition = kLane;
    else if (avoidCar) {
        heightGuard();
        return;
    }
    easeToward(object(), xPosition, 0.1f);
    heightGuard();
}

void newlevelHeavy::onPhysicsStep() {
    if (skipped(*this, skipClick)) resetPosition();
}

void newlevelHeavy::resetPosition() {
    // With the player's root at 200 and an enemy distance of 50, the rival lands at 150.
    setPosition({kLane, 0.2f, playerRootZ() - static_cast<float>(levelScript::GetLevelEnemyDistance())});
    standStill(body(), wheel_r.get());
    // Dressing comes before advancing, so the numbers then hold the costume for the next return.
    dress("biker-v3", "bike_crb");
    advanceCostumes();
}

// Back in the race twenty ahead after a car threw it off.
void newlevelHeavy::setPos() {
    // Clearing this lets the torque rule in onFrame apply to the rival again.
    itselfCrashed = false;
    play(object(), "race");
    setPosition(position() + glm::vec3(0.f, 0.f, 20.f));
    dress("biker_fat-01", "bike_body");
    advanceCostumes();
}

void newlevelHeavy::onContact(const engine::Contact& contact) {
    if (contact.tag() != "car") return;
    play(object(), "death");
    // A second car within the three seconds restarts the wait instead of queuing another return,
    // which would move the rival 20 ahead twice.
    cancelInvoke("setPos");
    invoke("setPos", 3.f);
    itselfCrashed = true;
}
