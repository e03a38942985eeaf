#include <gtest/gtest.h>

#include "engine/media/AudioListener.h"
#include "engine/render/Overlay.h"
#include "engine/ui/Image.h"
#include "ride/camera/CameraSettings.h"
#include "ride/camera/cameraShake.h"
#include "tests/ride/RideKit.h"

using ridekit::Ride;

namespace {

struct ViewCase {
    int counter;
    float height, distance, backAngle, xOffset, pitch, smooth;
    bool healthBar;
};

// Each view sets what the chase camera asks for; the jump views only hide the health bar.
TEST(RideCameras, TheViewTable) {
    const ViewCase cases[] = {
        {1, 0.35f, 1.1f, 0, 0, 20.3678f, 0.3f, true},   {2, 0.35f, 1.1f, 0, 0, 20.3678f, 0.3f, true},
        {5, 1.25f, 1.75f, 0, 0, 31, 0.3f, true},        {6, 0.3f, 0.7f, 0, 0, 20, 0.3f, true},
        {9, 2, 1.5f, 0, 0.5f, 45, 0.3f, true},          {14, -1, 1, 90, 0, 30, 0.3f, true},
        {17, 0.05f, 0.4f, -20, 0.25f, 10, 1.3f, true},  {18, 0.03f, 0.4f, -40, 0.25f, 10, 1.3f, true},
        {25, 0.02f, 0.4f, 30, -0.25f, 10, 1.3f, true},  {11, 0.35f, 1.1f, 0, 0, 20.3678f, 0.3f, false},
        {12, 0.35f, 1.1f, 0, 0, 20.3678f, 0.3f, false}, {15, -0.07f, 1.25f, 180, 0, 20, 0.3f, true},
        {19, -0.1f, 1.5f, 150, 0, 15, 0.3f, true},      {20, -0.15f, 1.5f, 220, 0, 20, 0.3f, true},
    };
    for (const ViewCase& c : cases) {
        Ride ride;
        ride.untilIntroEnds();
        PhycamViews::counter = c.counter;
        ride.views().changeCamView();
        const camFollow& cam = ride.chase();
        EXPECT_FLOAT_EQ(cam.intendedHaight, c.height) << c.counter;
        EXPECT_FLOAT_EQ(cam.intendedDistance, c.distance) << c.counter;
        EXPECT_FLOAT_EQ(cam.intendedBackAngle, c.backAngle) << c.counter;
        EXPECT_FLOAT_EQ(cam.intendedxPosition, c.xOffset) << c.counter;
        EXPECT_FLOAT_EQ(cam.Angle, c.pitch) << c.counter;
        EXPECT_FLOAT_EQ(cam.smooth, c.smooth) << c.counter;
        EXPECT_EQ(ride.views().healthBar->activeSelf(), c.healthBar) << c.counter;
        EXPECT_EQ(cam.target.get(), &ride.bikeObject()) << c.counter;  // view 14's target is the bike here too
        // The finish views stay: no later request changes the camera.
        const bool finish = c.counter == 15 || c.counter == 19 || c.counter == 20;
        PhycamViews::counter = 6;
        ride.views().changeCamView();
        EXPECT_EQ(ride.chase().intendedDistance == 0.7f, !finish) << c.counter;
    }
}

// Behind and above the bike as the riding view asks, following it down the road.
TEST(RideCameras, TheChaseCameraRidesBehindTheBike) {
    Ride ride;
    ride.untilIntroEnds();
    ride.sim().frames(60);
    const glm::vec3 cam = ride.mainCamera().transform().position();
    EXPECT_NEAR(cam.z, ride.z() - 1.1f * std::cos(glm::radians(20.3678f)), 0.3f);
    EXPECT_GT(cam.y, ride.bikeObject().transform().position().y + 0.35f);
    EXPECT_NEAR(ride.mainCamera().transform().eulerAngles().x, 20.3678f, 0.01f);
}

TEST(RideCameras, ACrashForcesTheRidingViewEveryFrame) {
    Ride ride;
    ride.untilIntroEnds();
    ride.rider().attackCount = ride.rider().crashAttackCount - 1;
    ride.rider().CrashPlayer();  // a survival crash: the rider stays on the bike
    PhycamViews::counter = 17;
    ride.views().changeCamView();
    ride.sim().frames(1);
    EXPECT_EQ(PhycamViews::counter, 2);
    EXPECT_FLOAT_EQ(ride.chase().intendedDistance, 1.1f);
}

// One "timers" charge buys 2 s of game time at a fifth of the speed.
TEST(SlowMotion, SpendsOneChargeForTwoGameSeconds) {
    Ride ride(ridekit::plainLevel({{"timers", 2}}));
    ride.sim().frames(30);
    ride.sim().tap("Button_SlowMotion");  // dead during the intro: nothing spent
    EXPECT_EQ(ride.sim().store().getInt("timers", 0), 2);
    EXPECT_EQ(engine::Time::timeScale(), 1.f);
    ride.untilIntroEnds();
    ASSERT_TRUE(ride.sim().tap("Button_SlowMotion"));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.2f);
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.004f);
    EXPECT_TRUE(PhycamViews::slowingDown);
    EXPECT_EQ(ride.sim().store().getInt("timers", 0), 1);
    EXPECT_FLOAT_EQ(ride.views().timerFG->fillAmount(), 0.5f);
    const float at = engine::Time::time();
    ride.sim().frames(1);
    ASSERT_FALSE(engine::Overlay::draws().empty());
    EXPECT_EQ(engine::Overlay::draws().back().color, ride.views().blueColor);
    ride.sim().tap("Button_SlowMotion");  // already running
    EXPECT_EQ(ride.sim().store().getInt("timers", 0), 1);
    ASSERT_TRUE(ride.sim().runUntil([] { return !PhycamViews::slowingDown; }, 15.f));
    EXPECT_NEAR(engine::Time::time() - at, 2.f, 0.02f);
    EXPECT_EQ(engine::Time::timeScale(), 1.f);
    EXPECT_EQ(engine::Time::fixedDeltaTime(), 0.02f);
    ride.sim().frames(2);
    EXPECT_TRUE(PhycamViews::counter == 1 || PhycamViews::counter == 2) << PhycamViews::counter;
}

TEST(SlowMotion, NoChargeIsSpentUnlessItCanStart) {
    Ride ride(ridekit::plainLevel({{"timers", 2}}));
    ride.untilIntroEnds();
    for (const auto& refuse : std::vector<std::function<void()>>{
             [] { heavyBikeTurns::boostbool = true; },
             [] { engine::Time::setTimeScale(0.5f); },
             [&] { ride.bike().flyoverStart = true; },
             [] { endlessmodeGraphics::gameMode = "Pause"; },
         }) {
        refuse();
        ride.views().SlowMotion();
        EXPECT_EQ(ride.sim().store().getInt("timers", 0), 2);
        EXPECT_FALSE(PhycamViews::slowingDown);
        heavyBikeTurns::boostbool = false;
        engine::Time::setTimeScale(1.f);
        ride.bike().flyoverStart = false;
        endlessmodeGraphics::gameMode = "Idle";
    }
}

// Without charges the game stops for the bundle panel; closing it resumes without spending.
TEST(SlowMotion, WithoutChargesTheBundlePanelHoldsTheGame) {
    Ride ride;
    ride.untilIntroEnds();
    ASSERT_TRUE(ride.sim().tap("Button_SlowMotion"));
    EXPECT_EQ(engine::Time::timeScale(), 0.f);
    EXPECT_TRUE(PhycamViews::slowBundleOpened);
    EXPECT_TRUE(ride.views().timeSlowPanel->activeSelf());
    EXPECT_EQ(engine::AudioListener::volume, 0.f);
    const float z = ride.z();
    ride.sim().frames(30);
    EXPECT_EQ(ride.z(), z);
    ASSERT_TRUE(ride.sim().tap("Button_CloseTimerBundle"));
    EXPECT_EQ(engine::Time::timeScale(), 1.f);
    EXPECT_FALSE(ride.views().timeSlowPanel->activeSelf());
    EXPECT_EQ(engine::AudioListener::volume, 1.f);
    EXPECT_FALSE(ride.sim().store().hasKey("timers"));
}

// A boost runs at full speed with an orange tint, even over slow motion; never out of a stop.
TEST(SlowMotion, ABoostRestoresFullSpeedEveryFrameButNotAPause) {
    Ride ride(ridekit::plainLevel({{"timers", 1}}));
    ride.untilIntroEnds();
    ride.views().SlowMotion();
    heavyBikeTurns::boostbool = true;
    ride.sim().frames(1);
    EXPECT_EQ(engine::Time::timeScale(), 1.f);
    EXPECT_EQ(ride.views().currentBlendColor, ride.views().orangeColor);
    endlessmodeGraphics::gameMode = "Pause";
    engine::Time::setTimeScale(0.f);
    ride.sim().frames(3);
    EXPECT_EQ(engine::Time::timeScale(), 0.f);
}

// The jump views: one of views 11 and 12 a moment after a jump while no rival rides along, then back
// to riding; a rival that follows keeps the riding view.
TEST(RideCameras, TheJumpViewsComeAndGo) {
    {
        Ride ride;
        ride.untilIntroEnds();
        ride.bike().isJumping = true;
        ride.views().changeBack();
        ride.sim().seconds(0.15f);
        EXPECT_EQ(PhycamViews::counter, 2);
        EXPECT_FALSE(ride.bike().isJumping);
    }
    const std::pair<int, float> cases[] = {{1, 6.f}, {6, 2.f}};  // real level 6 switches back sooner
    for (const auto& [levels, hold] : cases) {
        Ride ride({{"levels", levels}});
        ride.untilIntroEnds();
        ridekit::withoutRivals();
        ride.bike().isJumping = true;
        ride.views().changeBack();
        ride.sim().seconds(0.15f);
        EXPECT_TRUE(PhycamViews::counter == 11 || PhycamViews::counter == 12) << PhycamViews::counter;
        ride.sim().seconds(hold - 0.1f);
        EXPECT_NE(PhycamViews::counter, 2) << levels;
        ride.sim().seconds(0.1f);
        EXPECT_EQ(PhycamViews::counter, 2) << levels;
        EXPECT_FALSE(ride.bike().isJumping);
    }
}

// The older rig, on a camera of its own: behind its target, its presets picked by the flags.
TEST(RideCameras, TheOlderRigFollowsWithItsPresets) {
    sim::Sim sim;
    engine::Object& target = engine::spawn(engine::Object::create("target"));
    target.transform().setPosition({2.f, 0.f, 50.f});
    auto rig = engine::Object::create("rig");
    CameraSettings& settings = rig->addComponent<CameraSettings>();
    settings.target = &target;
    engine::Object& camera = engine::spawn(std::move(rig));
    sim.frames(60);
    EXPECT_NEAR(camera.transform().position().z, 50.f - 5.f * std::cos(glm::radians(20.f)), 0.05f);
    EXPECT_NEAR(camera.transform().position().y, 1.f + 5.f * std::sin(glm::radians(20.f)), 0.05f);
    CameraSettings::reverse = true;
    sim.frames(240);
    EXPECT_GT(camera.transform().position().z, 50.f);  // turned round to face the rider
    EXPECT_FLOAT_EQ(settings.Angle, 32.f);
}

TEST(RideCameras, TheShakeJigglesForItsDurationAndSettles) {
    Ride ride;
    ride.untilIntroEnds();
    auto& shake = *ride.mainCamera().getComponent<cameraShake>();
    shake.shakeDuration = 0.1f;
    shake.shakeAmount = 0.2f;
    shake.setEnabled(true);
    engine::Transform& lens = shake.camTransform->transform();
    ride.sim().frames(2);
    EXPECT_GT(shake.shakeDuration, 0.f);
    EXPECT_GT(glm::length(lens.localPosition()), 0.f);
    EXPECT_LE(glm::length(lens.localPosition()), 0.2f);
    ride.sim().seconds(0.2f);
    EXPECT_EQ(shake.shakeDuration, 0.f);
    EXPECT_EQ(lens.localPosition(), glm::vec3(0.f));
}

}  // namespace
