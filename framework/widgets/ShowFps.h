#pragma once
#include <string>

#include "engine/core/Component.h"

// A frame-rate read-out at the top left of the screen.
class ShowFps : public engine::Component {
public:
    float UpdateInterval = 0.1f;
    bool Show = false;

    float fps() const { return _fps; }
    // What the read-out shows: "FPS:" and the rate with two decimals.
    std::string text() const;

private:
    void onEnable() override;
    void onFrame() override;

    float _lastInterval = 0.f;
    int _frames = 0;
    float _fps = 0.f;
};
