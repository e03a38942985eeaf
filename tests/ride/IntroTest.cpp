#include <gtest/gtest.h>

#include "engine/media/Animation.h"
#include "ride/camera/playerStartAnimation.h"
#include "ride/camera/startAnimation.h"
#include "tests/ride/RideKit.h"

using ridekit::Ride;

namespace {

engine::Animation& sweepClips() { return *engine::find("AnimationCamera")->getComponent<engine::Animation>(); }

// 5.95 s of game time from the rider's start call with the main camera off, then the hand-over.
TEST(Intro, TheSweepFliesItsTimeThenTheMainCameraTakesOver) {
    Ride ride;
    engine::Object& sweep = *engine::find("AnimationCamera");
    engine::Object& health = *ride.sim().find("HealthBar");
    ride.sim().frames(1);
    EXPECT_FALSE(ride.mainCamera().activeSelf());
    EXPECT_EQ(sweep.transform().localPosition(), glm::vec3(0.997f, 0.518f, 0.081f));
    ASSERT_TRUE(ride.sim().runUntil([] { return sweepClips().isPlaying("cam3start1"); }, 1.f));
    const float began = engine::Time::time();
    EXPECT_NEAR(began, 0.05f, 0.02f);
    EXPECT_FALSE(health.activeSelf());
    ASSERT_TRUE(ride.sim().runUntil([] { return tiltControl::startTiltAfterCam; }, 10.f));
    EXPECT_NEAR(engine::Time::time() - began, 5.95f, 0.02f);
    EXPECT_TRUE(ride.mainCamera().activeSelf());
    EXPECT_TRUE(health.activeSelf());
    ride.sim().frames(2);
    EXPECT_FALSE(sweep.activeSelf());
    EXPECT_NE(PhycamViews::instance.get(), nullptr);
}

// The main camera starts where the sweep ended, looking down the road.
TEST(Intro, TheMainCameraStartsAtTheSweepsEndPoint) {
    Ride ride;
    engine::Object& sweep = *engine::find("AnimationCamera");
    glm::vec3 end{0.f};
    ASSERT_TRUE(ride.sim().runUntil([&] {
        end = sweep.transform().position();
        return ride.mainCamera().activeSelf();
    }, 10.f));
    EXPECT_NEAR(ride.views().object().transform().eulerAngles().x, 20.3678f, 0.5f);
    EXPECT_NEAR(ride.mainCamera().transform().position().x, end.x, 0.5f);
}

// The sweeps take turns across the rides of one run.
TEST(Intro, SuccessiveRidesTakeTheThreeSweepsInTurn) {
    Ride ride;
    std::vector<std::string> seen;
    for (int rideNumber = 0; rideNumber < 4; ++rideNumber) {
        if (rideNumber > 0) ride.sim().load("desert");
        ASSERT_TRUE(ride.sim().runUntil([] {
            const auto& clips = sweepClips();
            return clips.isPlaying("cam3start1") || clips.isPlaying("cam17start1") || clips.isPlaying("cam10start1");
        }, 1.f));
        seen.push_back(startAnimation::clipOf(startAnimation::counter));
        EXPECT_TRUE(sweepClips().isPlaying(seen.back())) << seen.back();
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"cam3start1", "cam17start1", "cam10start1", "cam3start1"}));
}

TEST(Intro, AStoppedGameHoldsTheSweep) {
    Ride ride;
    ride.sim().frames(10);
    engine::Time::setTimeScale(0.f);
    ride.sim().frames(600);
    EXPECT_FALSE(tiltControl::startTiltAfterCam);
    EXPECT_FALSE(ride.mainCamera().activeSelf());
    engine::Time::setTimeScale(1.f);
    ASSERT_TRUE(ride.sim().runUntil([] { return tiltControl::startTiltAfterCam; }, 7.f));
}

// The bike can reach a ramp before the main camera runs: the view change finds the chase camera
// anyway, and the flyover ends as it should.
TEST(Intro, AFlyoverDuringTheSweepEndsCleanly) {
    Ride ride;
    ride.sim().frames(20);
    ride.bike().RampStarted();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.3f);
    const int view = PhycamViews::counter;
    EXPECT_FLOAT_EQ(ride.chase().intendedBackAngle, view == 17 ? -20.f : view == 18 ? -40.f : 30.f);
    ride.sim().seconds(1.3f);
    EXPECT_FALSE(ride.bike().flyoverStart);
    EXPECT_EQ(engine::Time::timeScale(), 1.f);
    EXPECT_EQ(PhycamViews::counter, 2);
}

// A fatal crash during the sweep: the ragdoll flies, and the chase camera is told to follow it.
TEST(Intro, AFatalCrashDuringTheSweepReachesTheChaseCamera) {
    Ride ride;
    ride.sim().frames(20);
    ride.rider().carCrash();
    ASSERT_TRUE(ride.rider().ragdoll_rigid);
    EXPECT_EQ(ride.chase().target.get(), ride.rider().ragdoll_rigid.get());
}

// The rider model's show: accelerate, drift with smoke at 4.75 s, nitro at 2.75 s, smoke gone at 12.25 s.
TEST(Intro, ARiderShowAcceleratesDriftsAndFiresItsNitro) {
    sim::Sim sim;
    auto model = engine::Object::create("showRider");
    auto& clips = model->addComponent<engine::Animation>();
    clips.setPlayAutomatically(false);
    for (const char* clip : {"accelerate", "drift"}) clips.addClip(engine::AnimationClip{clip, 1.f, engine::WrapMode::Loop, {}});
    auto& show = model->addComponent<playerStartAnimation>();
    for (auto* part : {&show.nitro, &show.smoke, &show.skid}) {
        engine::Object& o = model->createChild("part");
        o.setActive(part == &show.skid);
        *part = &o;
    }
    engine::spawn(std::move(model));
    sim.frames(1);
    EXPECT_TRUE(clips.isPlaying("accelerate"));
    EXPECT_FLOAT_EQ(clips.state("accelerate")->speed, 2.f);
    sim.seconds(2.8f);
    EXPECT_TRUE(show.nitro->activeSelf());
    EXPECT_FALSE(show.smoke->activeSelf());
    sim.seconds(2.f);
    EXPECT_TRUE(clips.isPlaying("drift"));
    EXPECT_TRUE(show.smoke->activeSelf());
    sim.seconds(7.5f);
    EXPECT_FALSE(show.smoke->activeSelf());
    EXPECT_FALSE(show.skid->activeSelf());
}

}  // namespace
