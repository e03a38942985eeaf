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

// The wide-band rival driver with the tall rider "opponentTallguys": it keeps to its own lane at
// x 8.5, far off the road, matches the player's pace, dodges hurdles by two and a half units and
// only crashes on cars. No scene of the game carries it.
class newlevelHeavy : public engine::Component {
public:
    static constexpr float kLane = 8.5f;
    static constexpr int kCostumes = 5;

    engine::Ref<engine::Object> player;  // the object tagged "Player"
    engine::Ref<engine::Object> com;
    engine::Ref<engine::WheelCollider> wheel_r;
    engine::Ref<engine::WheelCollider> wheel_r_player;
    float own_vel_magnitude = 0.f;
    float player_vel_magnitude = 0.f;
    bool flag = false;
    float player_patchup_speed = 0.75f;
    engine::Ref<engine::Object> childPlayer;
    bool crash = false;
    bool skipClick = false;
    bool itselfCrashed = false;
    std::vector<engine::Texture> bike;
    std::vector<engine::Texture> biker;
    bool death = false;
    engine::Ref<engine::Object> playerTransform;
    float xPosition = kLane;
    bool xOnce = true;
    bool avoidCar = false;
    bool FollowPlayer = false;
    bool isCrashed = false;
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
    void heightGuard();
    void dodge();
    bool rayFindsPlayer(glm::vec3 direction);
    void drive();
    void dress(const char* riderMesh, const char* bikeMesh);
    void advanceCostumes();
    engine::Rigidbody* body() const;
    glm::vec3 position() const;
    void setPosition(const glm::vec3& at);
    float playerZ() const;
    float playerRootZ() const;
    engine::Rigidbody* playerBody() const;
};
