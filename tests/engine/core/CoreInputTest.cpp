// Touches fed between two frames show every phase, each for a frame.
#include <gtest/gtest.h>

#include "engine/core/Input.h"
#include "support/Sim.h"

using engine::Input;
using engine::TouchPhase;

namespace {

TEST(CoreInput, AQuickTapFedBetweenTwoFramesShowsItsBeganThenItsEnded) {
    sim::Sim sim;
    Input::touchBegin(3, {10.f, 20.f});
    Input::touchMove(3, {12.f, 20.f});
    Input::touchEnd(3);
    std::vector<TouchPhase> seen;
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
    Input::touchMove(1, {9.f, 4.f});
    sim.frames(1);
    EXPECT_EQ(Input::touch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::touch(0).position, glm::vec2(9.f, 4.f));
    sim.frames(1);
    EXPECT_EQ(Input::touch(0).phase, TouchPhase::Stationary);
}

}  // namespace
