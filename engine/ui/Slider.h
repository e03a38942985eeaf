#pragma once
#include "engine/ui/Listeners.h"
#include "engine/ui/Selectable.h"

namespace engine {

// A value between a minimum and a maximum, whole numbers only when asked. Listeners hear only
// real changes, including a change that new limits force on the value.
class Slider : public Selectable {
public:
    Listeners<float> onValueChanged;

    float value() const { return value_; }
    void setValue(float value) { set(value, true); }
    void setValueWithoutNotify(float value) { set(value, false); }
    // 0 at the minimum, 1 at the maximum.
    float normalizedValue() const;
    void setNormalizedValue(float normalized);

    float minValue() const { return minValue_; }
    float maxValue() const { return maxValue_; }
    bool wholeNumbers() const { return wholeNumbers_; }
    void setMinValue(float min);
    void setMaxValue(float max);
    void setWholeNumbers(bool whole);

private:
    float clampValue(float value) const;
    void set(float value, bool notify);

    float minValue_ = 0.f;
    float maxValue_ = 1.f;
    bool wholeNumbers_ = false;
    float value_ = 0.f;
};

}  // namespace engine
