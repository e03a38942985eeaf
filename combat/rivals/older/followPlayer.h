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

// A follower on a home lane: after five seconds it joins far behind the player, catches up and
// rides at the player's pace, steering around traffic cars. No scene of the game carries it.
class followPlayer : public engine::Component {
public:
    static constexpr int kCostumes = 5;

    float originlaXPosition = 0.f;  // the home lane
    engine::Ref<engine::Object> player;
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
    float xPosition = -3.8f;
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
    void speed_up();
    void adopt_player_speed();

private:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    void onPhysicsStep() override;
    void onContact(const engine::Contact& contact) override;

    engine::Routine startFollow();
    void heightGuard();
    void drive();
    void dress();
    void advanceCostumes();
    engine::Rigidbody* body() const;
    glm::vec3 position() const;
    void setPosition(const glm::vec3& at);
    float playerZ() const;
    float taggedPlayerZ() const;
    float playerRootZ() const;
    engine::Rigidbody* playerBody() const;
};
