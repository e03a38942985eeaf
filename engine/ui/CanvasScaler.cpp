/*
 * Turns the screen size and the reference resolution into one scale factor, weighted between width
 * and height.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Screen.h"

namespace engine {

void CanvasScaler::setMatchWidthOrHeight(float match) { matchWidthOrHeight_ = std::clamp(match, 0.f, 1.f); }

float CanvasScaler::scaleFactor() const {
    // A side of zero or less has no usable ratio or logarithm.
    if (referenceResolution_.x <= 0.f || referenceResolution_.y <= 0.f || Screen::width() <= 0.f ||
        Screen::height() <= 0.f)
        return 1.f;
    // Blended in log space so that doubling either side scales alike.
    const float byWidth = std::log2(Screen::width() / referenceResolution_.x);
    const float byHeight = std::log2(Screen::height() / referenceResolution_.y);
    // A screen twice as wide and half as high as the reference gives logs 1 and -1; a match of 0.5
    // blends them to 0, a factor of 1.
    return std::exp2(byWidth + (byHeight - byWidth) * matchWidthOrHeight_);
}

}  // namespace engine
