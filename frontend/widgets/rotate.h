#pragma once
#include "engine/core/Component.h"

// Turns its object about its own up axis, a fixed step every frame (faster at a higher frame rate).
class rotate : public engine::Component {
public:
    static constexpr float kDegreesPerFrame = 10.f;

private:
    void onFrame() override;
};
