/*
 * Keeps one screen size for the whole program in two file-level floats, with a StaticReset that
 * puts the defaults back.
 */
#include "engine/ui/Screen.h"

#include "engine/core/Statics.h"

namespace engine {
namespace {
float screenWidth = Screen::kDefaultWidth;
float screenHeight = Screen::kDefaultHeight;

const StaticReset resetScreen{[] {
    screenWidth = Screen::kDefaultWidth;
    screenHeight = Screen::kDefaultHeight;
}};
}  // namespace

float Screen::width() { return screenWidth; }
float Screen::height() { return screenHeight; }

void Screen::setSize(float width, float height) {
    // Negative and NaN sizes fail the comparison and become 0.
    screenWidth = width > 0.f ? width : 0.f;
    screenHeight = height > 0.f ? height : 0.f;
}

}  // namespace engine
