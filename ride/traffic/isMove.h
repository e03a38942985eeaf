#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
}

// A junction car: its wheels turn while it crosses, its sound stops once the player is past, and
// a car waiting opposite starts toward the player as it sets off.
class isMove : public engine::Component {
public:
    engine::Ref<engine::Object> player;
    glm::vec3 pos{0.f};
    bool rotateTire = false;
    engine::Ref<engine::Object> WheelFL, wheelRL, wheelFR, wheelRR;
    bool opposite = false;                      // the parent is an opposite pair
    engine::Ref<engine::Object> oppositeCarToMove;
    bool bike = false, low = false;

private:
    void onStart() override;
    void onFrame() override;
    bool started_ = false;
};
