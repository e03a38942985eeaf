/*
 * Drives a rival that is held on one fixed lane. Each frame picks one course from the crash, death
 * and boost flags: wait for a reset, keep the player's pace, cut the motor or slow down; the lane
 * guard runs last in every case. Touching a car raises itselfCrashed, which stops the pace keeping
 * until setPos clears it three seconds later. The delayed calls go by name, so onCreate has to
 * register them first.
 */
#include "combat/rivals/older/enemy_movement.h"

#include "combat/rivals/older/OlderRiding.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/physics/Contact.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "frontend/tracks/levelScript.h"
#include "ride/bike/handleArrow.h"
#include "ride/bike/heavyBikeTurnControls.h"
#include "ride/bike/heavyBikeTurns.h"

using namespace olderriding;

namespace {
// How it keeps the player's pace once level or ahead.
constexpr rivalriding::PaceRule kPace{0.25f, 0.9992f, false};
}  // namespace

engine::Rigidbody* enemy_movement::body() const { return getComponent<engine::Rigidbody>(); }
glm::vec3 enemy_movement::position() const { return transform().position(); }
void enemy_movement::setPosition(const glm::vec3& at) { transform().setPosition(at); }
// Without a player this is 0, so the pace comparisons then run against the road's zero point.
float enemy_movement::playerZ() const { return player ? player->transform().position().z : 0.f; }
float enemy_movement::playerRootZ() const { return player ? rootOf(*player).transform().position().z : 0.f; }
// The body is taken from the root of the player's hierarchy, not from the player object itself, so
// a root without one gives null.
engine::Rigidbody* enemy_movement::playerBody() const {
    return player ? rootOf(*player).getComponent<engine::Rigidbody>() : nullptr;
}

void enemy_movement::onCreate() {
    method("resetPosition", &enemy_movement::resetPosition);
    method("resetPos", &enemy_movement::resetPos);
    method("setPos", &enemy_movement::setPos);
}

void enemy_movement::onStart() {
    itselfCrashed = death = false;
    findPlayer(body());
    player_patchup_speed = 0.7f;
    // The name of the root decides, not that of this object, and randomCostume picks its model and
    // meshes by the result.
    oppoBikeNo = contains(rootOf(object()).name(), "heavybike endless") ? 1 : 0;
}

void enemy_movement::onFrame() {
    readRide();
    engine::WheelCollider* wheel = wheel_r.get();
    const bool boosting = heavyBikeTurns::boostbool;
    if (handleArrow::start && death && !itselfCrashed && !boosting && wheel) wheel->setMotorTorque(30.f);
    // Stays false when neither branch below takes the frame; only then may the motor cut or the
    // boost slowdown act on the wheel.
    bool handled = false;
    if (handleArrow::start || crash) {
        if (crash && !death) {
            handled = true;
            // The latch resetOnce is raised again by the riding branch below, once the crash flag
            // is down.
            resetAfter(*this, resetOnce, 5.f);
        } else if (!crash && !death && !itselfCrashed && !boosting) {
            handled = true;
            resetOnce = true;
            if (wheel) wheel->setBrakeTorque(0.f);
            const float z = position().z, pz = playerZ();
            // At exactly equal z neither call is made and only dropBack runs.
            if (z < pz) speed_up();
            else if (z > pz) adopt_player_speed();
            dropBack(object(), wheel, pz, pz);
        }
    }
    if (!handled) {
        if (itselfCrashed) {
            if (wheel) wheel->setMotorTorque(0.f);  // its own return brings it back
        } else if (boosting) {
            boostSlowDown(wheel, body(), own_vel_magnitude);
        }
    }
    heightGuard();
}

void enemy_movement::heightGuard() { keepOnRoad(object(), kLane); }

void enemy_movement::speed_up() {
    // The step adds to the torque already on the wheel, so ten calls in a row raise it by 60.
    if (wheel_r) wheel_r->setMotorTorque(wheel_r->motorTorque() + 6.f);
}

void enemy_movement::adopt_player_speed() {
    Pace{object(), body(), playerBody(), wheel_r.get(), wheel_r_player.get(), own_vel_magnitude, player_vel_magnitude, flag,
         player_patchup_speed}
        .match(playerZ(), playerZ(), kPace);
    // x is written outright instead of eased, so a sideways drift is gone within the same call.
    setPosition({kLane, position().y, position().z});
    heightGuard();
}

void enemy_movement::onPhysicsStep() {
    if (skipped(*this, skipClick)) resetPosition();
}

// One of the five looks at random for each part.
void enemy_movement::randomCostume() {
    const char* model = oppoBikeNo == 1 ? "opponentTallguys" : "opponentFatguy";
    const char* riderMesh = oppoBikeNo == 1 ? "biker-v3" : "biker_fat-01";
    const char* bikeMesh = oppoBikeNo == 1 ? "bike_crb" : "bike_body";
    if (oppoBikeNo != 0 && oppoBikeNo != 1) return;
    // Rider and bike draw separately, so their looks may differ. An index beyond the textures
    // assigned leaves that mesh as it was, because dress checks it.
    dress(object(), model, riderMesh, biker, engine::Random::Range(0, kCostumes));
    dress(object(), model, bikeMesh, bike, engine::Random::Range(0, kCostumes));
}

void enemy_movement::resetPos() {
    // With the player's root at z 500 and a level distance of 40, the rival lands at 460, keeping
    // its x.
    setPosition({position().x, 0.2f, playerRootZ() - static_cast<float>(levelScript::GetLevelEnemyDistance())});
    randomCostume();
}

void enemy_movement::resetPosition() {
    resetPos();
    standStill(body(), wheel_r.get());
}

void enemy_movement::setPos() {
    // From here onFrame may drive the wheel again.
    itselfCrashed = false;
    play(object(), "opponentFatguy", "drive-loop");
    setPosition(position() + glm::vec3(0.f, 0.f, 20.f));
    randomCostume();
}

void enemy_movement::onContact(const engine::Contact& contact) {
    if (contact.tag() != "car") return;
    play(object(), "opponentFatguy", "crash");
    // A second hit during the wait restarts it: hits at 0 and 2 seconds give a single setPos at 5.
    cancelInvoke("setPos");
    invoke("setPos", 3.f);
    itselfCrashed = true;
}
