#pragma once
#include <glm/glm.hpp>

#include "engine/Component.h"

namespace engine {

// The glow of a light seen by the camera (a car's headlight); the game sets its brightness.
class LightFlare : public Component {
public:
    float brightness = 1.f;
    glm::vec4 color{1.f};  // red, green, blue, alpha
};

}  // namespace engine
