#pragma once
#include <glm/glm.hpp>

#include "combat/rivals/RivalRiding.h"
#include "engine/core/Component.h"

namespace engine {
class Object;
class Rigidbody;
class WheelCollider;
}  // namespace engine

// A follower on a home lane: after five seconds it joins far behind the player, catches up and
// rides at the player's pace, steering around traffic cars. No scene of the game carries it.
class followPlayer : public engine::Component, public rivalriding::RivalRacer {
public:
    followPlayer() { xPosition = -3.8f; }

    float originlaXPosition = 0.f;  // the home lane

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
    engine::Rigidbody* body() const;
    glm::vec3 position() const;
    void setPosition(const glm::vec3& at);
    float playerZ() const;
    float taggedPlayerZ() const;
    float playerRootZ() const;
    engine::Rigidbody* playerBody() const;
};
