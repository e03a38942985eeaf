#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
}

// Jiggles the camera for a short explosion: callers enable it with a duration and an amount.
class cameraShake : public engine::Component {
public:
    engine::Ref<engine::Object> camTransform;  // its own object when not set
    float shakeDuration = 0.f;                 // seconds left
    float shakeAmount = 0.7f;                  // radius
    float decreaseFactor = 1.f;
    glm::vec3 originalPos{0.f};

private:
    void onCreate() override;
    void onEnable() override;
    void onFrame() override;
};
