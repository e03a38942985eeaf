#pragma once
#include <functional>

#include "engine/core/Ref.h"
#include "framework/windows/UIBaseWindow.h"

namespace engine {
class Button;
class Toggle;
}  // namespace engine

// The settings window: music and sound switches, random weather, pro mode, the steering scheme and
// the blood colour, the sensitivity slider, and buttons to close, quit, reload the level and go
// back to the lobby. In the lobby it is a window of the stack; in a ride the HUD shows and hides it
// as its child "Setting". It keeps no state of its own: every control shows the stored setting
// when the window is enabled and writes it the moment it changes.
class Setting : public UIBaseWindow {
public:
    engine::Ref<engine::Button> _btnClose;
    engine::Ref<engine::Button> _btnReloadGame;
    engine::Ref<engine::Button> _btnMainInterFace;
    engine::Ref<engine::Toggle> _musicToggle;
    // May be absent.
    engine::Ref<engine::Toggle> _proModeToggle;
    engine::Ref<engine::Toggle> _weatherToggle;
    engine::Ref<engine::Toggle> _soundToggle;
    engine::Ref<engine::Button> _moreGameBtn;
    engine::Ref<engine::Button> _leaveGameBtn;
    engine::Ref<engine::Toggle> _bloodGreenToggle;
    engine::Ref<engine::Toggle> _bloodBlueToggle;
    engine::Ref<engine::Toggle> _bloodRedToggle;

    static constexpr float kQuitDelay = 0.1f;

    void OnSoundToggleChanged(bool isOn);
    void OnMusicToggleChanged(bool isOn);
    void OnProModeToggleChanged(bool isOn);
    void OnWeatherToggleChanged(bool isOn);
    void OnClickCloseBtn();
    void OnClickLeaveGame();
    void OnClickReloadBtn();
    void OnClickMainInterFaceBtn();
    // 0: the on-screen joystick, 1: tilting the device.
    void OnToggleControlMode(int id);
    void OnToggleBloodColor(int id);
    engine::Routine DelayTimeCallback(float time, std::function<void()> action);

private:
    void onCreate() override;
    void onEnable() override;
};
