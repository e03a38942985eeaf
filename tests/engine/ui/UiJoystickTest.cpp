/*
 * Checks how an on-screen stick turns a finger into start, speed and end events. The fixture puts
 * the stick in a known corner and writes its events as strings into heard. Tests feed touches
 * through engine::Input, or call hold() directly, and run frames, since the stick reports its
 * speed once a frame while it is held. Comparing the whole list also proves that no extra event
 * slipped in.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/ui/Joystick.h"
#include "support/Sim.h"
#include "tests/engine/ui/UiBuild.h"

using engine::Object;

namespace {

// A stick in the screen's lower-left corner: 300 x 300 pixels, radius 100.
class UiJoystick : public ::testing::Test {
protected:
    sim::Sim sim;
    Object& root = uitest::canvas("Canvas");
    // makeStick() runs while the members are still being initialised. It can use root, declared
    // above, but must not touch heard, declared below; the listeners therefore wait for SetUp().
    engine::Joystick& stick = makeStick();
    std::vector<std::string> heard;

    engine::Joystick& makeStick() {
        Object& o = uitest::widget(root, "Joystick");
        auto& rect = *o.getComponent<engine::RectTransform>();
        rect.setAnchors({0.f, 0.f}, {0.f, 0.f});
        rect.setPivot({0.f, 0.f});
        rect.setSizeDelta({300.f, 300.f});
        rect.setAnchoredPosition({0.f, 0.f});
        auto& s = o.addComponent<engine::Joystick>();
        // The reported speed is the direction times this factor, so a full push gives 2.
        s.setSpeed(2.f);
        return s;
    }
    void SetUp() override {
        stick.onMoveStart.addListener([this] { heard.push_back("start"); });
        stick.onMoveSpeed.addListener([this](glm::vec2 v) {
            heard.push_back("speed " + std::to_string(v.x) + " " + std::to_string(v.y));
        });
        stick.onMoveEnd.addListener([this] { heard.push_back("end"); });
    }
};

TEST_F(UiJoystick, AFingerInItsAreaSteersUntilItLifts) {
    engine::Input::touchBegin(1, {1000.f, 100.f});  // outside: the right half of the screen
    // This is the exact centre of the stick, so the first speed is zero.
    engine::Input::touchBegin(2, {150.f, 150.f});
    sim.frames(1);
    // 50 pixels right of the centre with a radius of 100 is a direction of 0.5, reported as speed
    // 1.
    engine::Input::touchMove(2, {200.f, 150.f});
    sim.frames(1);
    // The point is also above the 300-pixel area: a finger that began inside keeps steering after
    // it has left.
    engine::Input::touchMove(2, {150.f, 450.f});  // beyond the radius: cut to length 1
    sim.frames(1);
    EXPECT_EQ(stick.direction(), glm::vec2(0.f, 1.f));
    engine::Input::touchEnd(2);
    // The second frame shows that no speed follows the end.
    sim.frames(2);
    EXPECT_FALSE(stick.isHeld());
    EXPECT_EQ(heard, (std::vector<std::string>{"start", "speed 0.000000 0.000000", "speed 1.000000 0.000000",
                                               "speed 0.000000 2.000000", "end"}));
}

TEST_F(UiJoystick, AFingerTheSystemTakesAwayLetsGoOfIt) {
    engine::Input::touchBegin(4, {150.f, 150.f});
    sim.frames(1);
    ASSERT_TRUE(stick.isHeld());
    engine::Input::touchCancel(4);
    sim.frames(1);
    EXPECT_FALSE(stick.isHeld());
    EXPECT_EQ(heard.back(), "end");
}

TEST_F(UiJoystick, TheRunnerCanHoldItWithoutAFinger) {
    stick.hold({-0.5f, 0.f});
    sim.frames(2);
    // The picture shows the direction, -0.5, while the listeners hear the speed, -1.
    EXPECT_NE(sim.screen().find("joystick Joystick held -0.5 0"), std::string::npos);
    stick.object().setActive(false);  // hiding it lets go
    // Two frames gave two equal speeds, and the end came without a further frame.
    EXPECT_EQ(heard, (std::vector<std::string>{"start", "speed -1.000000 0.000000", "speed -1.000000 0.000000", "end"}));
}

}  // namespace
