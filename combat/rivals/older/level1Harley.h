#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Texture.h"

namespace engine {
class Object;
class Rigidbody;
class WheelCollider;
}  // namespace engine

// The first rival driver, on the wide lane band: it rides two and a quarter units beside the
// player rather than half a unit, dodges hurdles by two and a half and only crashes on cars. One
// rival (`isleft` 0) leads the player from the start; the other waits far behind until its
// knock-out brings it in. No scene of the game carries it.
class level1Harley : public engine::Component {
public:
    static constexpr int kCostumes = 5;

    engine::Ref<engine::Object> player;  // the object tagged "Player"
    engine::Ref<engine::Object> com;
    engine::Ref<engine::WheelCollider> wheel_r;
    engine::Ref<engine::WheelCollider> wheel_r_player;
    float own_vel_magnitude = 0.f;
    float player_vel_magnitude = 0.f;
    bool flag = false;  // the player has been at least as fast
    float player_patchup_speed = 0.75f;
    engine::Ref<engine::Object> childPlayer;
    bool crash = false;
    bool skipClick = false;
    bool itselfCrashed = false;
    std::vector<engine::Texture> bike;
    std::vector<engine::Texture> biker;
    bool death = false;
    engine::Ref<engine::Object> playerTransform;  // the player's bike
    float xPosition = 0.f;                        // the target x
    bool xOnce = true;
    bool avoidCar = false;
    bool FollowPlayer = false;
    bool isCrashed = false;  // a request: back onto the re-entry lane
    int layerMask = 512;
    bool resetOnce = true;
    engine::Ref<engine::Object> targetObj;
    float dist = 0.f;
    engine::RaycastHit hit;
    int bikeCostume = 0;
    int bikerCostume = 0;
    bool playerLeftSide = false;
    bool playerRightSide = false;
    bool playerAhead = false;
    int oppoBikeID = 0;  // which meshes take the costumes: 0 or 1
    int isleft = 0;      // 0: leads from the start; 1: waits behind
    float intendedxPosition = -3.8f;
    float extendedxPosition = -4.85f;

    void resetPosition();
    void setPos();
    void resetXonce() { xOnce = true; }
    void speed_up();
    void adopt_player_speed();
    engine::Object* GetTarget();

private:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    void onPhysicsStep() override;
    void onContact(const engine::Contact& contact) override;

    engine::Routine startFollow();
    void inLinePlacement();
    void heightGuard();
    void dodge();
    bool rayFindsPlayer(glm::vec3 direction);
    void drive();
    void sideKeeping();
    void sideStep(float by, float reopenAfter);
    void applyCostumes();
    void advanceCostumes();
    engine::Rigidbody* body() const;
    glm::vec3 position() const;
    void setPosition(const glm::vec3& at);
    float playerX() const;
    float playerZ() const;
    float playerRootZ() const;
    float taggedPlayerZ() const;
    engine::Rigidbody* playerBody() const;
};
