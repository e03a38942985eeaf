/*
 * Passes a slider change on to the steering event, the percentage text and the saved archive, and
 * loads the saved value whenever the component is enabled.
 */
#include "frontend/settings/SensivitySlider.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/events/EventStringEnum.h"
#include "framework/save/ArchiveData.h"
#include "framework/util/GameUtility.h"

void SensivitySlider::onCreate() {
    _sliderSensivity = GameUtility::FindDeepChild<engine::Slider>(object(), "Slider");
    _textSensitivity = GameUtility::FindDeepChild<engine::Text>(object(), "Text_SetValue");
    if (_sliderSensivity)
        _sliderSensivity->onValueChanged.addListener(*this, [this](float value) { OnSliderValueChanged(value); });
}

void SensivitySlider::onEnable() {
    if (_sliderSensivity) _sliderSensivity->setValue(ArchiveData::GetInstance().GetSensivityValue());
}

void SensivitySlider::OnSliderValueChanged(float value) {
    // Only the event gets the lower limit: at 0 the steering is told 0.05, while the text and the
    // archive keep 0.
    EventStringEnum::OnSensitivityValueChanged.raise(value < kLeastTold ? kLeastTold : value);
    // The cast cuts off the fraction, so 0.555 shows as 55.
    if (_textSensitivity) _textSensitivity->setText(std::to_string(static_cast<int>(value * 100.f)));
    ArchiveData::GetInstance().SetSensivityValue(value);
}
