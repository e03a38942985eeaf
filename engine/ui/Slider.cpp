/*
 * Every change of the value goes through set(), which clamps it, stores it and notifies only if
 * the stored value differs. The limit and whole-number setters run the current value through it
 * again.
 */
#include "engine/ui/Slider.h"

#include <cmath>

namespace engine {

float Slider::clampValue(float value) const {
    // NaN would pass both comparisons below untouched, so it becomes the minimum first.
    if (std::isnan(value)) value = minValue_;
    if (value < minValue_) value = minValue_;
    else if (value > maxValue_) value = maxValue_;
    // Halves go to the even neighbour, as the game's other roundings do.
    if (wholeNumbers_) value = std::nearbyint(value);
    return value;
}

void Slider::set(float value, bool notify) {
    const float clamped = clampValue(value);
    if (clamped == value_) return;
    value_ = clamped;
    if (notify) onValueChanged.invoke(value_);
}

float Slider::normalizedValue() const {
    // An empty range would divide by zero, so it reads as 0.
    if (maxValue_ == minValue_) return 0.f;
    return (value_ - minValue_) / (maxValue_ - minValue_);
}

void Slider::setNormalizedValue(float normalized) {
    if (std::isnan(normalized)) return;
    // Inputs outside 0 to 1 are not rejected here; clampValue() brings the result back to the
    // limits.
    setValue(minValue_ + (maxValue_ - minValue_) * normalized);
}

void Slider::setMinValue(float min) {
    minValue_ = min;
    set(value_, true);
}

void Slider::setMaxValue(float max) {
    maxValue_ = max;
    set(value_, true);
}

void Slider::setWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    set(value_, true);
}

}  // namespace engine
