#pragma once
#include <cstddef>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/media/AudioClip.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Texture.h"

namespace engine {
class Collider;
class Object;
class Rigidbody;
class WheelCollider;
}  // namespace engine

// A rival rider's driver, on the rival's root: it keeps the rival level with the player by copying
// or matching the player's torque and speed, steers it toward its own lane or half a unit beside
// the player (so that it can kick), dodges the level's obstacles ahead, crashes on cars, hurdles,
// barrels, mines and rockets, and puts the rival back into the race after a crash, each time in
// the next of its five costumes.
class newLevelHarley : public engine::Component {
public:
    static constexpr int kCostumes = 5;

    engine::AudioClip explosionSound;
    bool attackedThroughGun = false;  // a pistol knock-out moved it off the edge: it heads for `extendedxPosition`
    engine::Ref<engine::Object> player;           // the object tagged "Player"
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
    bool itselfCrashed = false;  // crashed or knocked out
    std::vector<engine::Texture> bike;   // paint textures, one per costume
    std::vector<engine::Texture> biker;  // rider textures, one per costume
    bool death = false;
    engine::Ref<engine::Object> playerTransform;  // the player's bike
    float xPosition = 0.f;                        // the target x
    bool xOnce = true;
    bool avoidCar = false;
    bool FollowPlayer = false;  // races the player; otherwise copies its torque and velocity
    bool isCrashed = false;     // a request: back onto the re-entry lane
    int layerMask = 512;
    bool resetOnce = true;
    engine::Ref<engine::Object> targetObj;
    float dist = 0.f;
    engine::RaycastHit hit;
    int bikeCostume = 0;
    int bikerCostume = 0;
    bool playerLeftSide = false;
    bool playerRightSide = false;
    bool playerAhead = false;  // in line with the rival
    int oppoBikeID = 0;        // which meshes take the costumes: 0 or 1
    int isleft = 0;            // which in-line rule it keeps
    float intendedxPosition = -3.8f;
    float extendedxPosition = -4.85f;
    int playerBikeID = 1;
    int levelID = 0;

    void resetPosition();
    void setPos();
    void resetXonce();
    void resetConstraints();
    void speed_up();
    void adopt_player_speed();
    // The nearest obstacle (or ramp start) ahead of the rival, or nothing; `targetObj` and `dist`
    // tell which and how far.
    engine::Object* GetTarget();
    engine::Object* GetRamp();

private:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    void onPhysicsStep() override;
    void onContact(const engine::Contact& contact) override;
    void onTriggerEnter(engine::Collider& other) override;

    engine::Routine startFollow();
    engine::Object* nearestAhead(const char* tag);
    void inLinePlacement(float playerX);
    void heightGuard();
    void obstacleSteering();
    void steerPastRamp(const engine::Object& ramp);
    void passObstacle(float obstacleX, bool right);
    void drive();
    void sideKeeping(float dz);
    void sideStep(float by, float reopenAfter);
    // The rival's crash; a full crash also stops it and holds off its reset.
    void crashItself(bool full);
    void moveAhead(float metres);
    bool inRange() const;
    bool rayFindsPlayer(glm::vec3 direction, float length, float fromX, float fromY);
    void applyCostumes();
    void advanceCostumes();

    engine::Rigidbody* body() const;
    engine::Object* model() const;
    glm::vec3 position() const;
    void setPosition(const glm::vec3& at);
    float playerX() const;
    float playerZ() const;
    float playerRootZ() const;
    engine::Rigidbody* playerBody() const;

    // The objects of the tag looked for last; the scene is large, so they are gathered again only
    // when objects come or go.
    std::vector<engine::Ref<engine::Object>> candidates_;
    const char* candidatesTag_ = nullptr;
    std::size_t candidatesSeen_ = 0;
};
