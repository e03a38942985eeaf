#pragma once
#include <string>

#include "engine/core/Component.h"

// A developer tool: renders the main camera at a high resolution into "screenshot.png" in the
// data folder, after the frame in which a shot was asked for (by call or by K).
class HiResScreenShots : public engine::Component {
public:
    int resWidth = 2550;
    int resHeight = 3300;

    void TakeHiResShot() { takeHiResShot = true; }

private:
    void onFrame() override;
    void onLateFrame() override;

    bool takeHiResShot = false;
};
