#pragma once
#include <string>

#include "engine/core/Component.h"

// A developer tool: each press of K saves the screen as a numbered PNG under the data folder.
class CaptureScreenshot : public engine::Component {
public:
    enum class SCQuality { LOW = 1, MEDIUM = 2, GOOD = 3, HIGH = 4, FANTASTIC = 5 };

    SCQuality quality = SCQuality::LOW;
    // The folder, relative to the data folder.
    std::string path;
    std::string fileName = "Screenshot";
    int fileNo = 0;

    // Saves one shot now; the file written, or "" when none was.
    std::string Capture();

private:
    void onStart() override;
    void onFrame() override;
};
