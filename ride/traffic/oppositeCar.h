#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
}

// An oncoming car: it drives toward the player once set off, and returns to where it stood once
// the player is past.
class oppositeCar : public engine::Component {
public:
    engine::Ref<engine::Object> player;
    bool translate = false;
    glm::vec3 pos{0.f};
    bool rotateTire = false;
    engine::Ref<engine::Object> WheelFL, wheelRL, wheelFR, wheelRR;
    bool bike = false, low = false;

private:
    void onStart() override;
    void onFrame() override;
};
