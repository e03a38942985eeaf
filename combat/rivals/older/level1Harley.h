#pragma once
#include <glm/glm.hpp>

#include "combat/rivals/RivalRiding.h"
#include "engine/core/Component.h"

namespace engine {
class Object;
class Rigidbody;
class WheelCollider;
}  // namespace engine

// The first rival driver, on the wide lane band: it rides two and a quarter units beside the
// player rather than half a unit, dodges hurdles by two and a half and only crashes on cars. One
// rival (`isleft` 0) leads the player from the start; the other waits far behind until its
// knock-out brings it in. No scene of the game carries it.
class level1Harley : public engine::Component, public rivalriding::RivalRacer {
public:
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
    engine::Rigidbody* body() const;
    glm::vec3 position() const;
    void setPosition(const glm::vec3& at);
    float playerX() const;
    float playerZ() const;
    float playerRootZ() const;
    float taggedPlayerZ() const;
    engine::Rigidbody* playerBody() const;
};
