#pragma once
// What the rival drivers share: the ride state they read, the pace matching, the stand-still of a
// reset and the slow-down under the player's boost.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Texture.h"

namespace engine {
class Component;
class Object;
class Rigidbody;
class WheelCollider;
}  // namespace engine

class heavyBikeTurnControls;

namespace rivalriding {

// The ride state every rival driver keeps, under the names the scenes set and read.
struct RivalBike {
    static constexpr int kCostumes = 5;

    engine::Ref<engine::Object> player;  // the object tagged "Player"
    engine::Ref<engine::Object> com;
    engine::Ref<engine::WheelCollider> wheel_r;
    engine::Ref<engine::WheelCollider> wheel_r_player;
    float own_vel_magnitude = 0.f;
    float player_vel_magnitude = 0.f;
    bool flag = false;  // the player has been at least as fast
    float player_patchup_speed = 0.75f;
    engine::Ref<engine::Object> childPlayer;  // the player's rider model
    bool crash = false;
    bool skipClick = false;
    bool itselfCrashed = false;
    std::vector<engine::Texture> bike;   // paint textures, one per costume
    std::vector<engine::Texture> biker;  // rider textures, one per costume
    bool death = false;
    bool resetOnce = true;

protected:
    // The tagged player, its rider, the bike's centre of mass `own` rides on, and no pace or skip yet.
    void findPlayer(engine::Rigidbody* own);
    // The player's crash and death as this frame sees them.
    void readRide();
};

// What the racing rivals keep besides: the lane they steer for, the dodge, and where the player is.
struct RivalRacer : RivalBike {
    engine::Ref<engine::Object> playerTransform;  // the player's bike
    float xPosition = 0.f;                        // the target x
    bool xOnce = true;
    bool avoidCar = false;
    bool FollowPlayer = false;  // races the player; otherwise copies its torque and velocity
    bool isCrashed = false;     // a request: back onto the re-entry lane
    int layerMask = 512;
    engine::Ref<engine::Object> targetObj;
    float dist = 0.f;
    engine::RaycastHit hit;
    int bikeCostume = 0;
    int bikerCostume = 0;
    bool playerLeftSide = false;
    bool playerRightSide = false;
    bool playerAhead = false;  // in line with the rival

protected:
    // Nothing dodged, followed or known of the player's side at the start of a race.
    void clearRace() {
        playerLeftSide = playerRightSide = playerAhead = false;
        avoidCar = FollowPlayer = isCrashed = itselfCrashed = death = false;
        xOnce = true;
        layerMask = 512;
    }
    // The next of the costumes for the next return.
    void advanceCostumes() {
        bikeCostume = (bikeCostume + 1) % kCostumes;
        bikerCostume = (bikerCostume + 1) % kCostumes;
    }
};

bool contains(const std::string& text, const char* part);
const engine::Object& rootOf(const engine::Object& o);
// The player's rider, or nothing outside a ride.
heavyBikeTurnControls* playerRider();
// The velocity's direction; the zero vector when it barely moves.
glm::vec3 directionOf(const glm::vec3& velocity);

// Moves the rider `share` of the way across to `x`; its new x.
float easeToward(engine::Object& rider, float x, float share);
// Fallen through the road or thrown above `ceiling`, the rider is put back at x `x`, height `y`.
void keepOnRoad(engine::Object& rider, float x, float ceiling = 2.f, float y = 0.1f);
// Far ahead of the player (170 along the road), a rival drops back to 130 ahead and to cruising
// torque; `playerZ` measures the lead, `taggedZ` is where it drops back from.
void dropBack(engine::Object& rider, engine::WheelCollider* wheel, float playerZ, float taggedZ);

// The player as a rival sees it: the scene's player bike and the object tagged "Player", either
// of which may be missing.
struct PlayerView {
    const engine::Object* bike;
    const engine::Object* tagged;

    // The bike's, else the tagged one's; 0 with neither.
    float x() const;
    float z() const;
    // The tagged one's root, else the bike's: the whole bike the physics moves.
    float rootZ() const;
    engine::Rigidbody* rootBody() const;
    // The tagged one's own z, else the bike's.
    float taggedZ() const;
};

// The nearest object tagged `tag` with a larger z than `from` (shown or not), and its distance.
engine::Object* nearestAhead(const char* tag, const glm::vec3& from, float& dist);

// The rider's motor torque and the player bike's velocity, copied onto a rival that waits.
void copyPlayer(engine::WheelCollider* own, const engine::WheelCollider* players, engine::Rigidbody* body,
                const engine::Rigidbody* playerBody);

// Asks the rival for its "resetPosition" after `delay`, once until `resetOnce` is set again.
void resetAfter(engine::Component& rival, bool& resetOnce, float delay);

// The skip button read into `skipClick`; on a skip the waiting reset is dropped, and the caller
// resets at once.
bool skipped(engine::Component& rival, bool& skipClick);

// Stopped and braked, as a rival stands after a reset.
void standStill(engine::Rigidbody* body, engine::WheelCollider* wheel);

// Under the player's boost a rival with torque to spare loses some of it and of its speed; true
// when it did.
bool boostSlowDown(engine::WheelCollider* wheel, engine::Rigidbody* body, float& ownSpeed);

// How a rival level with or ahead of the player keeps its pace.
struct PaceRule {
    float closeGap;     // nearer than this along the road it snaps level with the player
    float closeFactor;  // and rides at this share of the player's speed
    bool brakeHard;     // faster than the player: torque and speed drop at once, else torque alone
};

// The rival's fields the pace matching reads and writes.
struct Pace {
    engine::Object& rider;
    engine::Rigidbody* own;
    const engine::Rigidbody* theirs;
    engine::WheelCollider* wheel;
    const engine::WheelCollider* playerWheel;
    float& ownSpeed;
    float& playerSpeed;
    bool& flag;
    float patchup;

    // `playerZ` is the gap's reference, `snapZ` where a close rival is put.
    void match(float playerZ, float snapZ, const PaceRule& rule);
};

}  // namespace rivalriding
