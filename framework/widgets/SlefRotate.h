#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"

// Spins its object by `axis` (Euler degrees about its own axes) every frame while enabled.
class SlefRotate : public engine::Component {
public:
    glm::vec3 axis{-1.f, 0.f, 0.f};
    bool rotate = false;

private:
    void onEnable() override { rotate = true; }
    void onDisable() override { rotate = false; }
    void onFrame() override;
};
