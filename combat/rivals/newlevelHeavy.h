#pragma once
#include <glm/glm.hpp>

#include "combat/rivals/RivalRiding.h"
#include "engine/core/Component.h"

namespace engine {
class Object;
class Rigidbody;
class WheelCollider;
}  // namespace engine

// The wide-band rival driver with the tall rider "opponentTallguys": it keeps to its own lane at
// x 8.5, far off the road, matches the player's pace, dodges hurdles by two and a half units and
// only crashes on cars. No scene of the game carries it.
class newlevelHeavy : public engine::Component, public rivalriding::RivalRacer {
public:
    static constexpr float kLane = 8.5f;

    newlevelHeavy() { xPosition = kLane; }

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
    engine::Rigidbody* body() const;
    glm::vec3 position() const;
    void setPosition(const glm::vec3& at);
    float playerZ() const;
    float playerRootZ() const;
    engine::Rigidbody* playerBody() const;
};
