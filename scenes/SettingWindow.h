#pragma once
#include <memory>

namespace engine {
class Object;
}

namespace scenes {

// The settings window "UIInterface/Setting": in its middle the switches "Toggle_Music",
// "Toggle_Sound", "Toggle_Weather", "Toggle_ProMode", the steering scheme "Toggle_Blood1"
// (joystick) and "Toggle_Blood3" (tilt), the blood colour "Toggle_Blood2", the sensitivity block
// "SensivitySlider" ("Slider", "Text_SetValue"), and the buttons "Button_Close", "Button_Reload",
// "Button_BackMainIn", "Button_MoreGame" and "Button_QuitGame". As made, the ride's pair (reload,
// back to the lobby) shows and the lobby's pair (more games, quit) does not; the lobby swaps them.
std::unique_ptr<engine::Object> settingWindow();
void registerSettingWindow();

}  // namespace scenes
