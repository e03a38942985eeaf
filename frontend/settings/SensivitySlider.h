#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

// The steering sensitivity in the settings window: its slider ("Slider") and its value in per
// cent ("Text_SetValue").
class SensivitySlider : public engine::Component {
public:
    engine::Ref<engine::Slider> _sliderSensivity;
    engine::Ref<engine::Text> _textSensitivity;

    // The least sensitivity the steering is told of.
    static constexpr float kLeastTold = 0.05f;

    void OnSliderValueChanged(float value);

private:
    void onCreate() override;
    void onEnable() override;
};
