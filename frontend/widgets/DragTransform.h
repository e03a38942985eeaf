#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/render/MousePress.h"

// An object the player drags about: pressed, it follows the pointer at the depth it had on the
// screen, keeping where on it the finger took hold, until the primary button is let go.
class DragTransform : public engine::Component, public engine::MousePressHandler {
public:
    void onMouseDown() override;

private:
    engine::Routine follow();

    float depth = 0.f;
    glm::vec3 offset{0.f};
};
