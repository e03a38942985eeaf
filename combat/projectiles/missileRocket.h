#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
}
class cameraShake;

// One falling rocket, a child of the object the placer moves: it drops along its own forward axis,
// blows up at the road and, once under it, resets and hides its root for the next drop.
class missileRocket : public engine::Component {
public:
    bool bombHit = false;
    engine::Ref<engine::Object> explotion;
    bool once = true;  // the ground blast may still happen
    glm::vec3 startingPosition{0.f};
    engine::Ref<cameraShake> camshakeScript;

    static constexpr float kFallSpeed = 6.f;

private:
    void onStart() override;
    void onFrame() override;
    void onContact(const engine::Contact& contact) override;
    void reset();
};
