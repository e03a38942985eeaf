#pragma once
#include <cstddef>
#include <vector>

#include <glm/glm.hpp>

#include "combat/rivals/RivalRiding.h"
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
class newLevelHarley : public engine::Component, public rivalriding::RivalRacer {
public:
    engine::AudioClip explosionSound;
    bool attackedThroughGun = false;  // a pistol knock-out moved it off the edge: it heads for `extendedxPosition`
    int oppoBikeID = 0;  // which meshes take the costumes: 0 or 1
    int isleft = 0;      // which in-line rule it keeps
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
