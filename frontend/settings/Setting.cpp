/*
 * Connects the settings window's controls to the stored settings and to the systems that act on
 * them. onCreate() finds the controls by name and attaches the handlers; onEnable() then fills the
 * toggles from the archive. A handler stores the new value first and informs the running systems
 * afterwards. The presence of UIMainController decides between lobby and ride behaviour, and a
 * bike trial in a level changes what reloading and leaving do.
 */
#include "frontend/settings/Setting.h"

#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "framework/audio/AudioManager.h"
#include "framework/events/EventStringEnum.h"
#include "framework/loading/GameController.h"
#include "framework/loading/LoadingScenesManager.h"
#include "framework/save/ArchiveData.h"
#include "framework/startup/GameConst.h"
#include "framework/startup/LoadingOnces.h"
#include "framework/util/GameUtility.h"
#include "framework/widgets/EventTriggerListener.h"
#include "framework/windows/UIMainController.h"
#include "frontend/settings/TriedBike.h"
#include "ride/weather/WeatherSwitch.h"

namespace {
template <class T>
T* child(const engine::Object& window, const char* name) {
    // The names passed in are the link to the window's layout, so renaming a control there needs
    // the same change in onCreate().
    return GameUtility::FindDeepChild<T>(window, name);
}

void setShown(const engine::Ref<engine::Button>& button, bool shown) {
    if (button) button->object().setActive(shown);
}

void show(const engine::Ref<engine::Toggle>& toggle, bool on) {
    if (toggle) toggle->setIsOn(on);
}

// The trial flag alone is not enough: a GameController must exist too, which is taken as the sign
// of a running level.
bool trialInALevel() { return GameConst::GetInstance().isTryWeapon && GameController::instance; }
}  // namespace

void Setting::onCreate() {
    _btnClose = child<engine::Button>(object(), "Button_Close");
    _btnReloadGame = child<engine::Button>(object(), "Button_Reload");
    _btnMainInterFace = child<engine::Button>(object(), "Button_BackMainIn");
    _musicToggle = child<engine::Toggle>(object(), "Toggle_Music");
    _proModeToggle = child<engine::Toggle>(object(), "Toggle_ProMode");
    _weatherToggle = child<engine::Toggle>(object(), "Toggle_Weather");
    _soundToggle = child<engine::Toggle>(object(), "Toggle_Sound");
    _moreGameBtn = child<engine::Button>(object(), "Button_MoreGame");
    _leaveGameBtn = child<engine::Button>(object(), "Button_QuitGame");
    _bloodGreenToggle = child<engine::Toggle>(object(), "Toggle_Blood1");
    _bloodBlueToggle = child<engine::Toggle>(object(), "Toggle_Blood2");
    _bloodRedToggle = child<engine::Toggle>(object(), "Toggle_Blood3");

    EventTriggerListener::OnClickAddListener(_btnClose.get(), [this] { OnClickCloseBtn(); });
    EventTriggerListener::OnClickAddListener(_btnReloadGame.get(), [this] { OnClickReloadBtn(); });
    EventTriggerListener::OnClickAddListener(_btnMainInterFace.get(), [this] { OnClickMainInterFaceBtn(); });
    EventTriggerListener::OnClickAddListener(_leaveGameBtn.get(), [this] { OnClickLeaveGame(); });
    EventTriggerListener::OnToggleValueChangedListener(_soundToggle.get(), [this](bool on) { OnSoundToggleChanged(on); });
    EventTriggerListener::OnToggleValueChangedListener(_musicToggle.get(), [this](bool on) { OnMusicToggleChanged(on); });
    // This toggle and the weather one are tested before they are connected, so a window without
    // them still works.
    if (_proModeToggle)
        EventTriggerListener::OnToggleValueChangedListener(_proModeToggle.get(), [this](bool on) { OnProModeToggleChanged(on); });
    if (_weatherToggle)
        EventTriggerListener::OnToggleValueChangedListener(_weatherToggle.get(), [this](bool on) { OnWeatherToggleChanged(on); });
}

void Setting::onEnable() {
    // With a UIMainController there is no level to reload or leave, so those two buttons give way
    // to the more-games and quit buttons. Without one, the buttons stay as they were.
    if (UIMainController::instance) {
        setShown(_btnReloadGame, false);
        setShown(_btnMainInterFace, false);
        setShown(_moreGameBtn, true);
        setShown(_leaveGameBtn, true);
    }
    const ArchiveData& archive = ArchiveData::GetInstance();
    // The handlers are already attached, so if setting a toggle reports a change, the handler
    // stores the value just read.
    show(_musicToggle, archive.GetMusicIsOn());
    show(_soundToggle, archive.GetSoundIsOn());
    show(_proModeToggle, archive.GetProModeIsOn());
    show(_weatherToggle, archive.GetWeatherIsOn());
    // The green and red toggles show the control mode, 0 and 1; the blue one alone reads the blood
    // colour.
    show(_bloodGreenToggle, archive.GetControlMode() == 0);
    show(_bloodBlueToggle, archive.GetBloodColor() == 1);
    show(_bloodRedToggle, archive.GetControlMode() == 1);
}

void Setting::OnSoundToggleChanged(bool isOn) {
    ArchiveData::GetInstance().SetSoundIsOn(isOn);
    // The archive keeps "on" while this key keeps "off", so the value is turned round: sound on
    // stores 0. The prize reel and its tiles read this key when they are made, so the two records
    // must change together.
    engine::App::current().store().setInt("SoundOff", isOn ? 0 : 1);
    if (AudioManager::instance) AudioManager::instance->isSoundVolumeOn(isOn);
    // Raised last, so that a listener reading the settings finds the new value.
    EventStringEnum::OnVolumeChanged.raise();
}

void Setting::OnMusicToggleChanged(bool isOn) {
    ArchiveData::GetInstance().SetMusicIsOn(isOn);
    // Turned round in the same way as "SoundOff": music off stores 1.
    engine::App::current().store().setInt("MusicOff", isOn ? 0 : 1);
    if (AudioManager::instance) AudioManager::instance->isMusicVolumeOn(isOn);
    EventStringEnum::OnMusicChanged.raise();
}

void Setting::OnProModeToggleChanged(bool isOn) { ArchiveData::GetInstance().SetProModeIsOn(isOn); }

void Setting::OnWeatherToggleChanged(bool isOn) {
    ArchiveData::GetInstance().SetWeatherIsOn(isOn);
    // A running weather switch follows at once; without one, the choice is just stored.
    if (WeatherSwitch::Instance) WeatherSwitch::Instance->SetRandomWeatherEnable(isOn);
}

void Setting::OnToggleControlMode(int id) { ArchiveData::GetInstance().SetControlMode(id); }

void Setting::OnToggleBloodColor(int id) { ArchiveData::GetInstance().SetBloodColor(id); }

void Setting::OnClickCloseBtn() {
    // In the lobby the window has to leave the stack; in a ride it is simply hidden, ready to be
    // shown again.
    if (UIMainController::instance) UIMainController::instance->Pop();
    else object().setActive(false);
}

void Setting::OnClickLeaveGame() {
    startRoutine(DelayTimeCallback(kQuitDelay, [] { engine::App::current().quit(); }));
}

// The action is taken by value so that the routine owns it across the wait; a reference to the
// caller's temporary would be dead by then.
engine::Routine Setting::DelayTimeCallback(float time, std::function<void()> action) {
    co_await wait(time);
    if (action) action();
}

void Setting::OnClickReloadBtn() {
    // In a trial the bike's name is written before the scene reloads. When the index gives no
    // name, the stored one is left as it is and the reload still happens.
    if (trialInALevel())
        if (const auto bike = TriedBikeName(GameConst::GetInstance().isTryWeaponIndex))
            ArchiveData::GetInstance().SetPlayerTryWeaponName(*bike);
    LoadingScenesManager::GetInstance().ReloadNowScene();
}

void Setting::OnClickMainInterFaceBtn() {
    GameConst& run = GameConst::GetInstance();
    // During a trial in a level, the button does nothing unless isTryWeaponOwn is set. This test
    // has to come before isTryWeapon is cleared below, since trialInALevel() reads it.
    if (trialInALevel() && !run.isTryWeaponOwn) return;
    // Pending delayed calls are stopped before the scene changes, and the flags below are set
    // before the start scene is loaded.
    if (GameUtility* utility = GameUtility::GetInstance()) utility->stopAllDelayTime();
    run.isTryWeapon = false;
    if (LoadingOnces::Instance) LoadingOnces::Instance->isShowAdsFromSettlement = true;
    LoadingScenesManager::GetInstance().LoadStartScene();
}
