/*
 * Assembles the ride's interface as one object tree under a canvas and returns it to the caller.
 * The level component is added to the root first, because the buttons, windows and offers built
 * later are all handed a reference to it. The gameplay panel starts shown and gathers the health
 * bar, slow-motion button, gauge and joystick, while the panels for particular moments start
 * hidden. Components keep plain pointers to objects in the same tree, so those children must live
 * as long as the components that use them.
 */
#include "scenes/ride/RideHud.h"

#include "engine/core/Object.h"
#include "engine/media/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Slider.h"
#include "ride/bike/OutsideControl.h"
#include "ride/level/endlessmodeGraphics.h"
#include "ride/level/playerHealthBar.h"
#include "scenes/WindowsWidgets.h"
#include "scenes/ride/LevelWindows.h"
#include "scenes/ride/RideOffers.h"

namespace scenes {
namespace {
using namespace widgets;

// The fill is a child of the frame, so hiding the frame hides both. At 112 by 16 inside 120 by 24
// it leaves a border of 4 on each side.
void gauge(engine::Object& hud) {
    engine::Image& frame = image(hud, "TimerBG", "TimerFrame", {560.f, 200.f}, {120.f, 24.f});
    engine::Image& fill = image(frame.object(), "TimerFG", "TimerFill", {0.f, 0.f}, {112.f, 16.f});
    // A filled image is cut to a fraction of its width, so the gauge can run down without being
    // resized.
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
    // The base is 220 wide, so a reach of 100 keeps the knob's centre 10 inside its edge.
    stick.setRadius(100.f);
    o.addComponent<OutsideControl>();
}

// The health bar with the speed and the metres left, at the top of the screen.
void healthBar(engine::Object& hud) {
    // The parts hang under this root, and the component on it receives pointers to them at the
    // end, once they all exist.
    engine::Object& root = hud.createChild("playerHealthBar");
    rect(root, {0.f, 320.f}, {700.f, 80.f});
    auto& bar = root.addComponent<playerHealthBar>();

    engine::Object& health = root.createChild("HealthBar");
    rect(health, {0.f, 10.f}, {400.f, 30.f});
    health.addComponent<engine::Image>().setSprite("HealthBarBack");
    auto& slider = health.addComponent<engine::Slider>();
    slider.setMinValue(0.f);
    slider.setMaxValue(10.f);
    // Health moves in whole steps from 0 to 10.
    slider.setWholeNumbers(true);
    // Starts the bar full without telling listeners of a change; the range is set first so that 10
    // lies within it.
    slider.setValueWithoutNotify(10.f);
    slider.setInteractable(false);  // it shows; a finger does not move it
    image(health, "HealthFill", "HealthBarFill", {0.f, 0.f}, {396.f, 26.f});

    bar.barLine = &image(root, "barLine", "HealthBarLine", {0.f, -12.f}, {400.f, 4.f}).object();
    bar.speedText = &text(root, "speedText", "0Km/h", {-300.f, 10.f}, 26);
    bar.distanceText = &text(root, "distanceText", "", {300.f, 10.f}, 26);
    bar.healthSlider = &slider;
}
}  // namespace

std::unique_ptr<engine::Object> makeRideHud() {
    auto root = canvas("graphics", 0);
    // A separate source from the music's below, so that a sound played here does not replace the
    // music clip.
    root->addComponent<engine::AudioSource>().setPlayOnAwake(false);
    auto& level = root->addComponent<endlessmodeGraphics>();
    level.clickSound = {"Sound_Button", 0.25f};

    engine::Object& music = root->createChild("BgMusic");
    auto& track = music.addComponent<engine::AudioSource>();
    track.setClip(engine::AudioClip{"rideMusic", 95.f});
    track.setLoop(true);
    // The loop waits for a call to play it; building the interface starts no music.
    track.setPlayOnAwake(false);
    level.BgMusic = &music;

    engine::Object& hud = panel(*root, "gamePlayPanel", true);
    healthBar(hud);
    button(hud, "Button_SlowMotion", "Slow", {560.f, 260.f}, {120.f, 70.f});
    gauge(hud);
    joystick(hud);
    // All three start hidden.
    for (const char* name : {"tiltPanel", "heavyPanel", "harleyPanel"}) panel(hud, name, false);
    addRideHudButtons(hud, level);

    engine::Object& bundle = panel(*root, "timeSlowPanel", false);
    text(bundle, "Text_NoTimers", "No slow-motion charges left", {0.f, 60.f}, 32);
    button(bundle, "Button_CloseTimerBundle", "Close", {0.f, -60.f});

    addLevelWindows(*root, level);
    addRideOffers(*root, level);
    return root;
}

}  // namespace scenes
