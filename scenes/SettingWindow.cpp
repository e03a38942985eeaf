#include "scenes/SettingWindow.h"

#include "engine/core/Resources.h"
#include "engine/ui/Slider.h"
#include "engine/ui/ToggleGroup.h"
#include "framework/util/GameUtility.h"
#include "framework/widgets/EventTriggerListener.h"
#include "framework/windows/UIGameController.h"
#include "framework/windows/UIMainController.h"
#include "frontend/settings/SensivitySlider.h"
#include "frontend/settings/Setting.h"
#include "scenes/WindowsWidgets.h"

namespace scenes {
namespace {
using namespace widgets;

constexpr float kLeft = -250.f;
constexpr float kRight = 50.f;

// What the window's option switches and more-games button do here. A window is made anew from its
// template, which carries no listeners, so they are bound when the window is created.
class SettingBindings : public engine::Component {
    void onCreate() override {
        Setting* window = getComponent<Setting>();
        if (!window) return;
        // The steering scheme is one of two: only the switch turned on acts, not the one that turns
        // off with it (else showing the stored scheme could flip it).
        engine::Transform* dialog = GameUtility::FindDeepChild(object(), "SettingDialog");
        engine::ToggleGroup* scheme = dialog ? dialog->object().getComponent<engine::ToggleGroup>() : nullptr;
        bindScheme(*window, scheme, "Toggle_Blood1", 0);
        bindScheme(*window, scheme, "Toggle_Blood3", 1);
        if (auto* blood = GameUtility::FindDeepChild<engine::Toggle>(object(), "Toggle_Blood2"))
            blood->onValueChanged.addListener(*this, [window](bool on) { window->OnToggleBloodColor(on ? 1 : 0); });
        EventTriggerListener::OnClickAddListener(GameUtility::FindDeepChild<engine::Button>(object(), "Button_MoreGame"), [] {
            if (UIMainController::instance) UIMainController::instance->HttpPush(UIType::MoreGame);
            else if (UIGameController::instance) UIGameController::instance->PushMoreGame();
        });
    }
    void bindScheme(Setting& window, engine::ToggleGroup* scheme, const char* name, int mode) {
        auto* option = GameUtility::FindDeepChild<engine::Toggle>(object(), name);
        if (!option) return;
        // This window's own group, not the template's.
        if (scheme) option->setGroup(scheme);
        option->onValueChanged.addListener(*this, [&window, mode](bool on) {
            if (on) window.OnToggleControlMode(mode);
        });
    }
};

void addSensitivity(engine::Object& dialog) {
    engine::Object& block = group(dialog, "SensivitySlider", {0.f, -140.f}, {700.f, 60.f});
    text(block, "Text_Sensitivity", "Sensitivity", {-250.f, 0.f}, 24)
        .object()
        .getComponent<engine::RectTransform>()
        ->setSizeDelta({180.f, 50.f});
    engine::Object& slider = block.createChild("Slider");
    rect(slider, {40.f, 0.f}, {360.f, 36.f});
    slider.addComponent<engine::Image>().setSprite("SliderBackground");
    auto& values = slider.addComponent<engine::Slider>();
    values.setMinValue(0.f);
    values.setMaxValue(1.f);
    text(block, "Text_SetValue", "", {280.f, 0.f}, 26).object().getComponent<engine::RectTransform>()->setSizeDelta(
        {100.f, 50.f});
    block.addComponent<SensivitySlider>();
}

void addOptions(engine::Object& dialog) {
    text(dialog, "Text_Steering", "Steering", {-480.f, 10.f}, 24).object().getComponent<engine::RectTransform>()->setSizeDelta(
        {160.f, 50.f});
    dialog.addComponent<engine::ToggleGroup>();
    toggle(dialog, "Toggle_Blood1", "Joystick", {kLeft, 10.f});
    toggle(dialog, "Toggle_Blood3", "Tilt", {kRight, 10.f});
    toggle(dialog, "Toggle_Blood2", "Blue blood", {kLeft, -60.f});
}

void addButtons(engine::Object& dialog) {
    button(dialog, "Button_Reload", "Retry", {-300.f, -220.f}, {180.f, 64.f});
    button(dialog, "Button_BackMainIn", "Lobby", {-100.f, -220.f}, {180.f, 64.f});
    button(dialog, "Button_MoreGame", "More Games", {100.f, -220.f}, {180.f, 64.f}).setActive(false);
    button(dialog, "Button_QuitGame", "Quit", {300.f, -220.f}, {180.f, 64.f}).setActive(false);
}
}  // namespace

std::unique_ptr<engine::Object> settingWindow() {
    auto root = engine::Object::create("Setting");
    stretch(*root);
    // Over the whole screen, so nothing behind the window takes a finger.
    backdrop(*root, {0.f, 0.f, 0.f, 0.5f});
    root->addComponent<Setting>();
    root->addComponent<SettingBindings>();
    engine::Object& dialog = panel(*root, "SettingDialog", {0.f, 0.f}, {1000.f, 600.f}, {0.1f, 0.1f, 0.2f, 0.97f});
    text(dialog, "Text_SettingTitle", "Settings", {0.f, 250.f}, 40);
    button(dialog, "Button_Close", "Close", {420.f, 250.f}, {120.f, 64.f});
    toggle(dialog, "Toggle_Music", "Music", {kLeft, 160.f});
    toggle(dialog, "Toggle_Sound", "Sound", {kRight, 160.f});
    toggle(dialog, "Toggle_Weather", "Random weather", {kLeft, 85.f});
    toggle(dialog, "Toggle_ProMode", "Pro mode", {kRight, 85.f});
    addOptions(dialog);
    addSensitivity(dialog);
    addButtons(dialog);
    root->setActive(false);  // wakes with its push, or when the HUD shows it
    return root;
}

void registerSettingWindow() { engine::Resources::registerTemplate("UIInterface/Setting", settingWindow); }

}  // namespace scenes
