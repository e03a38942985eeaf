// The frame-rate read-out measures over its interval of real time.
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "framework/widgets/ShowFps.h"
#include "support/Sim.h"

namespace {

TEST(ShowFps, MeasuresEveryTenthOfASecondOfRealTime) {
    sim::Sim sim;
    sim.realSeconds(3.f);  // the read-out is enabled well after start-up
    engine::Time::setTargetFrameRate(30);
    auto holder = engine::Object::create("Fps");
    auto& fps = holder->addComponent<ShowFps>();
    fps.Show = true;
    engine::spawn(std::move(holder));
    EXPECT_EQ(engine::Time::targetFrameRate(), 60);
    EXPECT_FLOAT_EQ(fps.UpdateInterval, 0.1f);

    sim.frames(7);  // 7/60 s: just past the first interval
    EXPECT_NEAR(fps.fps(), 60.f, 0.5f);
    EXPECT_EQ(fps.text().rfind("FPS:", 0), 0u);
    sim.frames(30, 1.f / 30.f);
    EXPECT_NEAR(fps.fps(), 30.f, 0.5f);
    EXPECT_EQ(fps.text(), "FPS:30.00");
}

TEST(ShowFps, CountsNothingWhileHidden) {
    sim::Sim sim;
    auto holder = engine::Object::create("Fps");
    auto& fps = holder->addComponent<ShowFps>();
    engine::spawn(std::move(holder));
    sim.frames(30);
    EXPECT_EQ(fps.fps(), 0.f);
    EXPECT_EQ(fps.text(), "FPS:0.00");
}

}  // namespace
