// Touches fed between two frames show every phase, each for a frame; the mouse and the first
// finger make one pointer.
#include <gtest/gtest.h>

#include "engine/core/Input.h"
#include "support/Sim.h"

using engine::Input;
using engine::TouchPhase;

namespace {

TEST(CoreInput, AQuickTapFedBetweenTwoFramesShowsItsBeganThenItsEnded) {
    sim::Sim sim;
    // All three events arrive before a frame has run. They are queued rather than merged, so a tap
    // shorter than a frame is not lost.
    Input::touchBegin(3, {10.f, 20.f});
    Input::touchMove(3, {12.f, 20.f});
    Input::touchEnd(3);
    std::vector<TouchPhase> seen;
    // The first pass is let through because no touch shows before a frame has run. After that the
    // loop ends once the touch is gone, and four passes are the limit.
    for (int frame = 0; frame < 4 && (frame == 0 || Input::touchCount() > 0); ++frame) {
        sim.frames(1);
        if (Input::touchCount() > 0) seen.push_back(Input::touch(0).phase);
    }
    EXPECT_EQ(seen, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended}));
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST(CoreInput, MovesFedBetweenTwoFramesAddUpToOneMove) {
    sim::Sim sim;
    Input::touchBegin(1, {0.f, 0.f});
    sim.frames(1);
    Input::touchMove(1, {5.f, 0.f});
    // Two moves in one gap give a single Moved frame at the latest position, (9, 4). With nothing
    // more fed, the frame after is Stationary.
    Input::touchMove(1, {9.f, 4.f});
    sim.frames(1);
    EXPECT_EQ(Input::touch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::touch(0).position, glm::vec2(9.f, 4.f));
    sim.frames(1);
    EXPECT_EQ(Input::touch(0).phase, TouchPhase::Stationary);
}

TEST(CoreInput, ACancelledTouchShowsForAFrameAndIsGoneAfter) {
    sim::Sim sim;
    Input::touchBegin(2, {40.f, 50.f});
    sim.frames(1);
    Input::touchCancel(2);
    sim.frames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::touch(0).phase, TouchPhase::Cancelled);
    // The first finger also acts as mouse button 0, so a cancelled touch releases that button, and
    // the release lasts one frame as well.
    EXPECT_TRUE(Input::getMouseButtonUp(0));
    sim.frames(1);
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::getMouseButtonUp(0));
}

TEST(CoreInput, EachMouseButtonGoesDownHeldAndUpOnItsOwn) {
    sim::Sim sim;
    for (int button = 0; button <= 2; ++button) {
        // Down is true only in the first frame of a hold, while getMouseButton stays true until
        // the release. The inner loop checks that the other two buttons do not react.
        Input::holdMouseButton(button, true);
        sim.frames(1);
        for (int other = 0; other <= 2; ++other) {
            EXPECT_EQ(Input::getMouseButtonDown(other), other == button) << button << " " << other;
            EXPECT_EQ(Input::getMouseButton(other), other == button) << button << " " << other;
        }
        sim.frames(1);
        EXPECT_FALSE(Input::getMouseButtonDown(button));
        EXPECT_TRUE(Input::getMouseButton(button));
        Input::holdMouseButton(button, false);
        sim.frames(1);
        EXPECT_TRUE(Input::getMouseButtonUp(button));
        EXPECT_FALSE(Input::getMouseButton(button));
    }
    // Unlike holdMouseButton, one call gives both halves: down in the next frame and up in the one
    // after.
    Input::pressMouseButton(1);
    sim.frames(1);
    EXPECT_TRUE(Input::getMouseButtonDown(1));
    sim.frames(1);
    EXPECT_TRUE(Input::getMouseButtonUp(1));
}

TEST(CoreInput, ThePointerMovesWithTheMouseOrTheFirstFingerAndItsAxesSayHowFar) {
    sim::Sim sim;
    EXPECT_FALSE(Input::isDesktop()) << "the headless platform is a device";
    Input::moveMouse({100.f, 200.f});
    EXPECT_EQ(Input::mousePosition(), glm::vec2(0.f)) << "fed input shows from the next frame";
    sim.frames(1);
    EXPECT_EQ(Input::mousePosition(), glm::vec2(100.f, 200.f));
    EXPECT_EQ(Input::getAxis("Mouse X"), 100.f);
    sim.frames(1);
    EXPECT_EQ(Input::getAxis("Mouse X"), 0.f);

    // A finger lands elsewhere: the pointer jumps there without a movement, then follows it.
    Input::touchBegin(0, {500.f, 300.f});
    sim.frames(1);
    EXPECT_TRUE(Input::getMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), glm::vec2(500.f, 300.f));
    // The jump from (100, 200) to (500, 300) would read as 400 on this axis if landing counted as
    // movement.
    EXPECT_EQ(Input::getAxis("Mouse X"), 0.f);
    Input::touchMove(0, {520.f, 290.f});
    sim.frames(1);
    EXPECT_TRUE(Input::getMouseButton(0));
    // The axes give the change since the last frame: 520 - 500 = 20 and 290 - 300 = -10.
    EXPECT_EQ(Input::getAxis("Mouse X"), 20.f);
    EXPECT_EQ(Input::getAxis("Mouse Y"), -10.f);
    Input::touchEnd(0);
    // Two frames, one to show the touch ending and one with it gone, so the position is checked
    // with no finger down.
    sim.frames(2);
    EXPECT_FALSE(Input::getMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), glm::vec2(520.f, 290.f)) << "it stays where the finger lifted";
}

}  // namespace
