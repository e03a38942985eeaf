/*
 * Checks how the bike moves across the road under tilt and joystick, beside a rival and at a ramp
 * marker, and where the rivals go when a boost ends. Each test builds a Ride and runs it past the
 * intro, since steering is dead until then, then sets an input, steps a few frames and compares x
 * positions. Several checks divide the movement by the bike's speed, which leaves the step factor,
 * 0.005 by default. Controls and game mode are static, so one Ride must be gone before the next is
 * built.
 */
#include <gtest/gtest.h>

#include "combat/rivals/newLevelHarley.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Slider.h"
#include "ride/bike/position_ramp.h"
#include "tests/ride/RideKit.h"

using ridekit::Ride;

namespace {

// Steers for one frame and gives how far the bike went across, in steps of tiltSpeed × speed.
float steerOneFrame(Ride& ride, float tilt) {
    ride.sim().tilt(tilt);
    ride.sim().frames(1);  // the tilt shows from the next frame
    const float before = ride.x();
    ride.sim().frames(1);
    // Speed cancels out: at a speed of 20 a move of 0.1 gives 0.005, whatever the bike is doing at
    // that moment.
    return (ride.x() - before) / heavyBikeTurns::speed_now;
}

TEST(Steering, TiltOutsideTheDeadZoneStepsWithTheSpeedWithinTheRoad) {
    Ride ride;
    ride.sim().frames(30);
    const float frozen = ride.x();
    ride.sim().tilt(1.f);
    ride.sim().frames(30);
    EXPECT_EQ(ride.x(), frozen);  // the intro sweep still flies
    ride.untilIntroEnds();

    // The dead zone ends between 0.06 and 0.07. Beyond it the size of the tilt does not matter:
    // 0.07 and -0.5 both give a full step of 0.005.
    EXPECT_NEAR(steerOneFrame(ride, 0.06f), 0.f, 1e-4f);
    EXPECT_NEAR(steerOneFrame(ride, -0.06f), 0.f, 1e-4f);
    EXPECT_NEAR(steerOneFrame(ride, 0.07f), 0.005f, 1e-4f);
    EXPECT_NEAR(steerOneFrame(ride, -0.5f), -0.005f, 1e-4f);

    ride.sim().tilt(1.f);
    ride.sim().frames(60);
    EXPECT_EQ(ride.x(), tiltControl::kRightEdge);
    // Despite its name, z_position holds a place across the road, comparable with the bike's x.
    EXPECT_EQ(ride.steering().z_position, tiltControl::kRightEdge);
    ride.sim().frames(60);  // at the edge a right tilt recentres: upright again
    const glm::vec3 upright = ride.bikeObject().transform().eulerAngles();
    // A slight lean the other way may read as 359.5 degrees, so the smaller of the angle and its
    // complement to 360 is taken, here 0.5.
    EXPECT_NEAR(std::min(upright.z, 360.f - upright.z), 0.f, 1.f);
    ride.sim().tilt(-1.f);
    ride.sim().frames(60);
    EXPECT_EQ(ride.x(), tiltControl::kLeftEdge);
    // A level device does not recentre the bike; it stays at the edge it reached.
    ride.sim().tilt(0.f);
    ride.sim().frames(30);
    EXPECT_EQ(ride.x(), tiltControl::kLeftEdge);

    // Out of "Idle" nothing steers.
    endlessmodeGraphics::gameMode = "Pause";
    EXPECT_NEAR(steerOneFrame(ride, 1.f), 0.f, 1e-4f);
}

// One step a frame, not scaled by the frame's length: at half the frame rate, half as far.
TEST(Steering, HalvingTheFrameRateHalvesTheLateralSpeed) {
    float across[2];
    for (int i = 0; i < 2; ++i) {
        Ride ride;
        ride.untilIntroEnds();
        ride.sim().tilt(1.f);
        ride.sim().frames(1);
        const float before = ride.x();
        const float frame = i == 0 ? 1.f / 60.f : 1.f / 30.f;
        // Both runs last 0.2 seconds, 12/60 and 6/30, so only the number of steps differs and the
        // ratio comes to 6/12.
        ride.sim().frames(i == 0 ? 12 : 6, frame);
        across[i] = ride.x() - before;
    }
    EXPECT_NEAR(across[1] / across[0], 0.5f, 0.05f);
}

struct RivalCase {
    float tilt;      // the player's input
    bool rightSide;  // which rival rides alongside
    // Negative puts the rival to the player's right: at -0.3 its x is the player's plus 0.3, even
    // for the rival held as the left one.
    float dx;        // player x minus rival x
    bool crashed;
    float step;      // expected, in units of tiltSpeed × speed (0: no move)
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in RivalCase's namespace;
// without it a failing case prints as raw bytes.
void PrintTo(const RivalCase& c, std::ostream* out) {
    *out << (c.tilt > 0 ? "right input" : "left input") << ", " << (c.rightSide ? "right" : "left") << " rival dx " << c.dx
         << (c.crashed ? " crashed" : "");
}

class SteeringAgainstARival : public ::testing::TestWithParam<RivalCase> {};

TEST_P(SteeringAgainstARival, StepsAsTheTableSays) {
    const RivalCase c = GetParam();
    Ride ride;
    ride.untilIntroEnds();
    auto rival = engine::Object::create(c.rightSide ? "rightRival" : "leftRival");
    // Only its place and crash count here: the driver itself stays still.
    newLevelHarley& driver = rival->addComponent<newLevelHarley>();
    driver.setEnabled(false);
    driver.itselfCrashed = c.crashed;
    engine::Object& bike = engine::spawn(std::move(rival));
    (c.rightSide ? ride.steering().rightBike : ride.steering().leftBike) = &bike;
    (c.rightSide ? ride.steering().rightbikeScript : ride.steering().leftbikeScript) = &driver;
    // Called again before the measured frame, because the first frame moves the bike and would
    // leave the rival at a different dx from the table's.
    const auto alongside = [&] { bike.transform().setPosition({ride.x() - c.dx, 0.f, ride.z() + 1.f}); };
    ride.sim().tilt(c.tilt);
    alongside();
    ride.sim().frames(1);
    alongside();
    const float before = ride.x();
    ride.sim().frames(1);
    const float moved = (ride.x() - before) / heavyBikeTurns::speed_now;
    // The tolerance must stay well below 0.0001, or a step of 0.0051 would pass for one of 0.005.
    EXPECT_NEAR(moved, c.step, 2e-5f);
}

constexpr float kStep = 0.005f;  // the default tiltSpeed
// Against a live right rival a right input steps freely at dx -0.5 and 0.3, is blocked at -0.3 and
// is thrown left by 0.0055 at -0.1. A crashed rival does not block.
INSTANTIATE_TEST_SUITE_P(RightInput, SteeringAgainstARival,
                         ::testing::Values(RivalCase{1, true, -0.3f, true, kStep}, RivalCase{1, true, -0.5f, false, kStep},
                                           RivalCase{1, true, 0.3f, false, kStep},
                                           RivalCase{1, true, -0.1f, false, -(kStep + 0.0005f)},  // pushed back
                                           RivalCase{1, true, -0.3f, false, 0}, RivalCase{1, false, -0.1f, false, -kStep},
                                           RivalCase{1, false, -0.4f, false, 0}, RivalCase{1, false, 0.1f, false, 0},
                                           RivalCase{1, false, 0.3f, false, kStep}, RivalCase{1, false, -0.1f, true, kStep}));
// This is no mirror image of the right input: clear of the left rival at 0.6 or -0.2 the step is
// 0.0051, yet 0.005 at 0.5, and the right rival pushes back by just 0.004.
INSTANTIATE_TEST_SUITE_P(LeftInput, SteeringAgainstARival,
                         ::testing::Values(RivalCase{-1, false, 0.3f, true, -kStep},
                                           RivalCase{-1, false, 0.6f, false, -(kStep + 0.0001f)},
                                           RivalCase{-1, false, -0.2f, false, -(kStep + 0.0001f)},
                                           RivalCase{-1, false, 0.5f, false, -kStep},
                                           RivalCase{-1, false, 0.1f, false, kStep + 0.0005f},  // pushed back
                                           RivalCase{-1, false, 0.3f, false, 0}, RivalCase{-1, true, -0.1f, true, -kStep},
                                           RivalCase{-1, true, -0.3f, false, -kStep}, RivalCase{-1, true, 0.5f, false, -kStep},
                                           RivalCase{-1, true, 0.1f, false, kStep - 0.001f},  // pushed back
                                           RivalCase{-1, true, 0.4f, false, 0}));

TEST(Steering, TheEndOfABoostParksTheRivalsAndBringsThemBackAhead) {
    Ride ride;
    ride.untilIntroEnds();
    engine::Object* rivals[2];
    newLevelHarley* drivers[2];
    for (int i = 0; i < 2; ++i) {
        auto o = engine::Object::create(i == 0 ? "leftRival" : "rightRival");
        drivers[i] = &o->addComponent<newLevelHarley>();
        drivers[i]->setEnabled(false);  // where the steering puts them, untouched
        rivals[i] = &engine::spawn(std::move(o));
        // These starting places, 1.5 and 4, differ from the return places 1 and 4.5, so rivals
        // that never moved would fail the checks.
        rivals[i]->transform().setPosition({i == 0 ? 1.5f : 4.f, 0.f, ride.z() + 30.f});
    }
    ride.steering().leftBike = rivals[0];
    ride.steering().rightBike = rivals[1];
    ride.steering().leftbikeScript = drivers[0];
    ride.steering().rightbikeScript = drivers[1];
    heavyBikeTurns::boostbool = true;
    // The parking follows the change from boosting to not boosting, so the boost has to run for
    // some frames before it is cleared.
    ride.sim().frames(10);
    heavyBikeTurns::boostbool = false;
    ride.sim().frames(1);
    EXPECT_EQ(rivals[0]->transform().position().x, -5.f);
    EXPECT_EQ(rivals[1]->transform().position().x, 9.f);
    EXPECT_NEAR(rivals[0]->transform().position().z, ride.z() - 200.f, 1.f);
    EXPECT_FALSE(drivers[0]->FollowPlayer);
    const float parked = engine::Time::time();
    // FollowPlayer turning true again marks the return, which also puts the rivals 20 metres ahead
    // instead of 200 behind.
    ASSERT_TRUE(ride.sim().runUntil([&] { return drivers[1]->FollowPlayer; }, 3.f));
    EXPECT_NEAR(engine::Time::time() - parked, 1.5f, 0.02f);
    EXPECT_EQ(rivals[0]->transform().position().x, 1.f);
    EXPECT_EQ(rivals[1]->transform().position().x, 4.5f);
    EXPECT_NEAR(rivals[1]->transform().position().z, ride.z() + 20.f, 1.f);
}

TEST(Steering, TheJoystickSteersInItsModeAndOnlyWhileItIsThere) {
    Ride ride(ridekit::plainLevel({{"ControlMode", 0}}));
    ride.untilIntroEnds();
    ride.sim().tilt(1.f);  // tilting does nothing in this mode
    ride.sim().frames(5);
    EXPECT_NEAR(ride.x(), 2.2f, 1e-3f);
    engine::Joystick& stick = *ride.sim().find("Joystick")->getComponent<engine::Joystick>();
    stick.hold({1.f, 0.f});
    ride.sim().frames(5);
    EXPECT_GT(ride.x(), 2.3f);
    stick.release();
    const float left = ride.x();
    ride.sim().frames(5);
    EXPECT_EQ(ride.x(), left);
    stick.hold({-1.f, 0.f});
    // Destroyed while still held left. The next frame still takes a step, so gone is less than
    // left; after that x must not change. The stick reference must not be used from here on.
    engine::destroy(stick.object());
    ride.sim().frames(1);
    const float gone = ride.x();
    ride.sim().frames(5);
    EXPECT_LT(gone, left);
    EXPECT_EQ(ride.x(), gone);
}

TEST(Steering, TheStepFactorIsStoredAndTheSliderChangesIt) {
    {
        Ride ride;
        ride.sim().frames(1);
        // The save sets no tiltSpeed and the fallback asked for is 0, so reading 0.005 proves the
        // ride stored its default.
        EXPECT_EQ(ride.sim().store().getFloat("tiltSpeed", 0.f), 0.005f);
        EXPECT_EQ(ride.steering().sal->value(), 0.005f);
        // Setting the slider must reach both the store and the live steering without a reload.
        ride.steering().sal->setValue(0.008f);
        EXPECT_EQ(ride.sim().store().getFloat("tiltSpeed", 0.f), 0.008f);
        ride.untilIntroEnds();
        EXPECT_NEAR(steerOneFrame(ride, 1.f), 0.008f, 1e-4f);
    }
    // The earlier Ride has ended with its block, so this one takes its factor from its own save.
    Ride ride(ridekit::plainLevel({{"tiltSpeed", 0.002f}}));
    ride.untilIntroEnds();
    EXPECT_NEAR(steerOneFrame(ride, 1.f), 0.002f, 1e-4f);
}

// A ramp marker pulls a bike that passes just beside it onto its line.
TEST(Steering, ARampMarkerPullsTheBikeOntoItsLine) {
    Ride ride;
    ride.untilIntroEnds();
    auto marker = engine::Object::create("marker");
    marker->transform().setLocalPosition({ride.x() + 0.2f, 0.f, ride.z() + 2.f});
    position_ramp& ramp = marker->addComponent<position_ramp>();
    engine::spawn(std::move(marker));
    // The pull takes two frames: the first sets the flags and hands the marker's line to the
    // steering, the second puts the bike on that line and clears movePlayer. The flyover flag
    // stays up longer and drops by itself within about a second and a half.
    ride.sim().frames(1);
    EXPECT_TRUE(ramp.movePlayer);
    EXPECT_TRUE(ride.bike().flyoverStart);
    EXPECT_FLOAT_EQ(ride.steering().z_position, ramp.pos);
    ride.sim().frames(1);
    EXPECT_FLOAT_EQ(ride.x(), ramp.pos);
    EXPECT_FALSE(ramp.movePlayer);
    ride.sim().seconds(1.5f);
    EXPECT_FALSE(ride.bike().flyoverStart);
    ride.sim().seconds(2.f);
    EXPECT_FALSE(ramp.object().activeSelf());  // far behind now
}

}  // namespace
