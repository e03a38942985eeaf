// Button wiring plays the click sound before the handler runs, and pointer events reach the delegates.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/media/AudioSystem.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "framework/widgets/EventTriggerListener.h"
#include "support/Sim.h"

namespace {

// Wires handlers to buttons and toggles and checks the order of calls, the arguments passed and
// how many click sounds were played. Buttons come from addButton and are pressed by object name
// through the Sim, while the sound count is read from the audio system. The click-sound test loads
// the Start scene; a Sim without a scene serves for running with no audio manager.
sim::SimOptions inScene(const char* scene) {
    sim::SimOptions options;
    options.scene = scene;
    return options;
}

// Builds a canvas with one child carrying the rect, image and button, and spawns the finished
// tree. The returned reference outlives the local pointer because the component belongs to the
// spawned tree. Pass x to keep two buttons from lying on top of each other.
engine::Button& addButton(const char* name, float x = 0.f) {
    auto canvas = engine::Object::create(std::string(name) + "Canvas");
    canvas->addComponent<engine::RectTransform>();
    canvas->addComponent<engine::Canvas>();
    engine::Object& o = canvas->createChild(name);
    o.addComponent<engine::RectTransform>().setAnchoredPosition({x, 0.f});
    o.addComponent<engine::Image>();
    auto& button = o.addComponent<engine::Button>();
    engine::spawn(std::move(canvas));
    return button;
}

int clicks() { return engine::AudioSystem::get().count("Sound_Button"); }

TEST(EventTriggerListener, TheClickSoundPlaysBeforeTheHandler) {
    sim::Sim sim{inScene("Start")};
    sim.frames(1);
    engine::Button& button = addButton("Wired");
    // Stays at -1 if the handler does not run. The count is taken inside the handler, so 1 means
    // the sound had already been started.
    int heardBefore = -1;
    EventTriggerListener::OnClickAddListener(&button, [&] { heardBefore = clicks(); });
    ASSERT_TRUE(sim.tap("Wired"));
    EXPECT_EQ(heardBefore, 1);
    EXPECT_EQ(clicks(), 1);
}

TEST(EventTriggerListener, SilentWiringAndBoundArgumentsPlayNoSound) {
    sim::Sim sim{inScene("Start")};
    sim.frames(1);
    // Shifted 200 to the left, because two buttons at the same spot could take each other's taps.
    engine::Button& quiet = addButton("Quiet", -200.f);
    engine::Button& bound = addButton("Bound");
    std::vector<std::string> calls;
    EventTriggerListener::OnClickAddListener(&quiet, [&] { calls.push_back("quiet"); }, false);
    // The values after the callable are handed to it at the tap. This form is given no sound flag
    // and is expected to be silent; std::to_string writes 0.5f with six decimals, hence
    // 3x0.500000.
    EventTriggerListener::OnClickAddListener(
        &bound, [&](int a, const std::string& b, float c) { calls.push_back(std::to_string(a) + b + std::to_string(c)); },
        3, std::string("x"), 0.5f);
    sim.tap("Quiet");
    sim.tap("Bound");
    EXPECT_EQ(calls, (std::vector<std::string>{"quiet", "3x0.500000"}));
    EXPECT_EQ(clicks(), 0);
}

TEST(EventTriggerListener, WithoutAnAudioManagerTheHandlerStillRunsSilently) {
    sim::Sim sim;
    engine::Button& button = addButton("Wired");
    int calls = 0;
    EventTriggerListener::OnClickAddListener(&button, [&] { ++calls; });
    EventTriggerListener::OnClickAddListener(nullptr, [&] { ++calls; });  // a missing button is ignored
    sim.tap("Wired");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(clicks(), 0);
}

TEST(EventTriggerListener, PointerEventsReachTheDelegatesWithThePosition) {
    sim::Sim sim;
    engine::Button& button = addButton("Pointer");
    EventTriggerListener& listener = EventTriggerListener::Get(button.object());
    EXPECT_EQ(&EventTriggerListener::Get(button.object()), &listener);  // added once
    // The listener passes this number to its delegates as their second argument, so 4 appears in
    // the expected entries.
    listener.pos = 4;
    std::vector<std::string> heard;
    const auto note = [&](const char* what) {
        // The label is captured by value because the parameter is gone once note returns; heard
        // can be held by reference, as it lives through the tap.
        return [&heard, what](engine::Object& o, int pos) { heard.push_back(std::string(what) + " " + o.name() + " " + std::to_string(pos)); };
    };
    listener.onEnter = note("enter");
    listener.onPointDown = note("down");
    listener.onUp = note("up");
    listener.onClick = note("click");
    sim.tap("Pointer");
    EXPECT_EQ(heard, (std::vector<std::string>{"enter Pointer 4", "down Pointer 4", "up Pointer 4", "click Pointer 4"}));
}

TEST(EventTriggerListener, AToggleListenerHearsEachNewValueWithoutASound) {
    sim::Sim sim{inScene("Start")};
    sim.frames(1);
    // The button's object serves only as a host for the toggle, which is switched from code and
    // not tapped.
    engine::Button& holder = addButton("Switch");
    auto& toggle = holder.object().addComponent<engine::Toggle>();
    std::vector<bool> heard;
    EventTriggerListener::OnToggleValueChangedListener(&toggle, [&](bool on) { heard.push_back(on); });
    EventTriggerListener::OnToggleValueChangedListener(nullptr, [&](bool on) { heard.push_back(on); });
    toggle.setIsOn(true);
    toggle.setIsOn(true);  // no change, no call
    toggle.setIsOn(false);
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
    EXPECT_EQ(clicks(), 0);
}

}  // namespace
