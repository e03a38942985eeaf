#pragma once
#include <glm/glm.hpp>

#include "combat/rivals/RivalRiding.h"
#include "engine/core/Component.h"

namespace engine {
class Object;
class Rigidbody;
class WheelCollider;
}  // namespace engine

// A plain pace-keeper on a fixed lane (x -3.8): it drives hard while anywhere behind the player
// and matches the player's speed once ahead, in a random costume after each return. No scene of
// the game carries it.
class enemy_movement : public engine::Component, public rivalriding::RivalBike {
public:
    static constexpr float kLane = -3.8f;

    enemy_movement() { player_patchup_speed = 0.7f; }

    int oppoBikeNo = 0;  // 1: the tall rider's meshes take the costumes

    void resetPosition();
    // The placement and costume of a reset, leaving speed and wheels alone.
    void resetPos();
    void setPos();
    void speed_up();
    void adopt_player_speed();

private:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    void onPhysicsStep() override;
    void onContact(const engine::Contact& contact) override;

    void heightGuard();
    void randomCostume();
    engine::Rigidbody* body() const;
    glm::vec3 position() const;
    void setPosition(const glm::vec3& at);
    float playerZ() const;
    float playerRootZ() const;
    engine::Rigidbody* playerBody() const;
};
