#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/ui/Color.h"

namespace engine {

// The glow of a light seen by the camera (a car's headlight); the game sets its brightness.
class LightFlare : public Component {
public:
    float brightness = 1.f;
    Color color{1.f};
};

}  // namespace engine
