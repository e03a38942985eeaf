#include "scenes/ride/RideHud.h"

#include "engine/core/Object.h"
#include "engine/media/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Slider.h"
#include "ride/bike/OutsideControl.h"
#include "ride/level/endlessmodeGraphics.h"
#include "scenes/WindowsWidgets.h"

namespace scenes {
namespace {
using namespace widgets;

engine::Object& panel(engine::Object& parent, const char* name, bool shown) {
    engine::Object& o = parent.createChild(name);
    stretch(o);
    o.setActive(shown);
    return o;
}

void gauge(engine::Object& hud) {
    engine::Image& frame = image(hud, "TimerBG", "TimerFrame", {560.f, 200.f}, {120.f, 24.f});
    engine::Image& fill = image(frame.object(), "TimerFG", "TimerFill", {0.f, 0.f}, {112.f, 16.f});
    fill.setType(engine::ImageType::Filled);
    fill.setFillMethod(engine::FillMethod::Horizontal);
    frame.object().setActive(false);  // shown once the controls are live
}

void joystick(engine::Object& hud) {
    engine::Object& o = hud.createChild("Joystick");
    rect(o, {-520.f, -250.f}, {220.f, 220.f});
    o.addComponent<engine::Image>().setSprite("JoystickBase");
    auto& stick = o.addComponent<engine::Joystick>();
    engine::Image& knob = image(o, "Knob", "JoystickKnob", {0.f, 0.f}, {90.f, 90.f});
    stick.setKnob(knob.object().getComponent<engine::RectTransform>());
    stick.setRadius(100.f);
    o.addComponent<OutsideControl>();
}
}  // namespace

std::unique_ptr<engine::Object> makeRideHud() {
    auto root = canvas("graphics", 0);
    root->addComponent<engine::AudioSource>().setPlayOnAwake(false);
    root->addComponent<endlessmodeGraphics>();

    engine::Object& hud = panel(*root, "gamePlayPanel", true);
    engine::Image& health = image(hud, "HealthBar", "HealthBar", {0.f, 330.f}, {400.f, 30.f});
    health.setType(engine::ImageType::Filled);
    button(hud, "Button_SlowMotion", "Slow", {560.f, 260.f}, {120.f, 70.f});
    gauge(hud);
    joystick(hud);
    for (const char* name : {"tiltPanel", "heavyPanel", "harleyPanel"}) panel(hud, name, false);

    engine::Object& bundle = panel(*root, "timeSlowPanel", false);
    text(bundle, "Text_NoTimers", "No slow-motion charges left", {0.f, 60.f}, 32);
    button(bundle, "Button_CloseTimerBundle", "Close", {0.f, -60.f});

    engine::Object& pause = panel(*root, "pausePanel", false);
    engine::Object& slider = pause.createChild("Slider_TiltSpeed");
    rect(slider, {0.f, -200.f}, {400.f, 40.f});
    auto& speed = slider.addComponent<engine::Slider>();
    speed.setMinValue(0.001f);
    speed.setMaxValue(0.01f);
    return root;
}

}  // namespace scenes
