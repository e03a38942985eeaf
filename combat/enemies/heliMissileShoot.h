#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <glm/glm.hpp>

namespace engine {
class Object;
}

// The helicopter's missile launcher: each fire request of the helicopter becomes one homing
// missile a second later, while the player rides on in the race.
class heliMissileShoot : public engine::Component {
public:
    engine::Ref<engine::Object> rocket1;  // the missile template
    engine::Ref<engine::Object> target;   // the target-marker template
    glm::vec3 targetPos{0.f};
    int levelID = 2;
    engine::Ref<engine::Object> bike;
    bool playerCrashed = false, playerDead = false, levelClear = false, gameOver = false;
    int shootCount = 0;

    // The player is back in the race after a revival: three fire cycles pass without a missile.
    virtual void revive();
    void Shoot();
    void Target();

protected:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;
};
