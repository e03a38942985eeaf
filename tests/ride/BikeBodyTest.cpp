#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "ride/bike/handleArrow.h"
#include "tests/ride/RideKit.h"

using ridekit::Ride;

namespace {

TEST(BikeBody, RearTorqueStartsAt20JumpsTo40AndGainsOneAFrameTo150) {
    Ride ride;
    ride.sim().frames(1);
    EXPECT_EQ(ride.rearWheel().motorTorque(), 20.f);
    EXPECT_EQ(heavyBikeTurns::speed_now, 20.f);
    // The race starts 0.05 s in: its physics step sets 40, and that frame adds its one.
    ASSERT_TRUE(ride.sim().runUntil([&] { return !ride.bike().velocityOnce; }, 1.f));
    EXPECT_EQ(ride.rearWheel().motorTorque(), 41.f);
    // One unit a frame, whatever the frame's length.
    for (const float frame : {1.f / 60.f, 1.f / 20.f}) {
        const float before = ride.rearWheel().motorTorque();
        ride.sim().frames(10, frame);
        EXPECT_EQ(ride.rearWheel().motorTorque(), before + 10.f);
    }
    ride.sim().frames(200);
    EXPECT_EQ(ride.rearWheel().motorTorque(), 150.f);
    EXPECT_EQ(ride.rearWheel().brakeTorque(), 0.f);
    heavyBikeTurns::boostbool = true;
    ride.sim().frames(30);
    EXPECT_EQ(ride.rearWheel().motorTorque(), 165.f);
    heavyBikeTurns::boostbool = false;
    ride.sim().frames(30);
    EXPECT_EQ(ride.rearWheel().motorTorque(), 150.f);
    EXPECT_GT(heavyBikeTurns::speed_now, 5.f);

    // Out of "Idle" the rear wheel brakes with its torque plus 150.
    endlessmodeGraphics::gameMode = "Pause";
    ride.sim().frames(1);
    EXPECT_EQ(ride.rearWheel().brakeTorque(), 300.f);
}

TEST(BikeBody, ShieldAtTheStartOnTheShieldLevelsOnly) {
    const std::pair<int, bool> cases[] = {{7, true}, {8, true}, {11, true}, {12, true}, {15, true}, {16, true},
                                          {1, false}, {6, false}, {9, false}, {23, true}, {25, false}};
    for (const auto& [levels, shielded] : cases) {
        Ride ride({{"levels", levels}});
        ride.sim().frames(1);
        EXPECT_EQ(heavyBikeTurns::shieldOn, shielded) << levels;
        EXPECT_EQ(heavyBikeTurns::isShielded, shielded) << levels;
        EXPECT_EQ(ride.bike().shieldCounter, shielded ? 3 : 0) << levels;
        EXPECT_EQ(ride.bike().shieldEffect->activeSelf(), shielded) << levels;
    }
}

// Each kind of contact takes its share of a full shield, and the rider's hit does not happen.
TEST(BikeBody, ShieldChargesByContactKind) {
    const std::pair<const char*, int> cases[] = {{"Mine", 0},          {"rocket", 0},  {"barrel", 2},
                                                 {"smallMine", 2},     {"car", 2},     {"newLevelHurdle", 2},
                                                 {"Gangster", 2},      {"gangsterAttack2", 2}};
    for (const auto& [tag, left] : cases) {
        Ride ride({{"levels", 7}});
        ride.sim().frames(30);
        ride.obstacleAhead(tag);
        ASSERT_TRUE(ride.sim().runUntil([&] { return ride.bike().shieldCounter < 3; }, 3.f)) << tag;
        EXPECT_EQ(ride.bike().shieldCounter, left) << tag;
        EXPECT_TRUE(heavyBikeTurns::isShielded) << tag;
        EXPECT_EQ(heavyBikeTurns::shieldOn, left > 0) << tag;
        EXPECT_EQ(ride.rider().attackCount, 0) << tag;
        EXPECT_FALSE(heavyBikeTurnControls::isdead) << tag;
    }
}

TEST(BikeBody, UnshieldedContactsHitOrKillTheRider) {
    const std::pair<const char*, bool> cases[] = {{"barrel", false}, {"smallMine", false}, {"car", true},
                                                  {"Mine", true},    {"rocket", true},     {"Gangster", true}};
    for (const auto& [tag, fatal] : cases) {
        Ride ride;
        ride.sim().frames(30);
        engine::Object& obstacle = ride.obstacleAhead(tag);
        const float at = obstacle.transform().position().z;
        ASSERT_TRUE(ride.sim().runUntil([&] { return ride.rider().attackCount > 0; }, 3.f)) << tag;
        EXPECT_EQ(heavyBikeTurnControls::isdead, fatal) << tag;
        EXPECT_EQ(ride.rider().attackCount, fatal ? ride.rider().crashAttackCount : 1) << tag;
        EXPECT_EQ(heavyBikeTurns::hurdlePosition, at) << tag;
        EXPECT_FALSE(heavyBikeTurns::isShielded) << tag;
    }
}

// The desert's barrel: a fifth of the speed on a fine step, back to normal 0.25 s of game time later.
// The forward ray finds a gangster on the obstacle layer before it touches: a fatal crash, shield or not.
TEST(BikeBody, TheForwardRayKillsOnAGangsterWhateverTheShield) {
    for (const char* tag : {"Gangster", "gangsterAttack1"}) {
        Ride ride({{"levels", 7}});
        ride.sim().frames(30);
        ride.obstacleAhead(tag, 6.f, engine::LayerMask::NameToLayer("Obstacle"));
        ASSERT_TRUE(ride.sim().runUntil([] { return heavyBikeTurnControls::isdead; }, 3.f)) << tag;
        EXPECT_EQ(ride.bike().shieldCounter, 3) << tag;
        EXPECT_EQ(ride.rider().attackCount, ride.rider().crashAttackCount) << tag;
    }
}

TEST(BikeBody, TheBarrelSlowsTheGameForAQuarterSecond) {
    Ride ride;
    ride.untilIntroEnds();
    // One of the level's burning barrels, put on the bike's line.
    engine::Object* barrel = engine::find("fireBarrel");
    ASSERT_NE(barrel, nullptr);
    barrel->transform().setPosition({ride.x(), 0.f, ride.z() + 15.f});
    ASSERT_TRUE(ride.sim().runUntil([] { return engine::Time::timeScale() < 1.f; }, 3.f));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.2f);
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.004f);
    EXPECT_EQ(ride.rider().attackCount, 1);
    const float slowed = engine::Time::time();
    ASSERT_TRUE(ride.sim().runUntil([] { return engine::Time::timeScale() == 1.f && engine::Time::fixedDeltaTime() == 0.02f; }, 2.f));
    EXPECT_NEAR(engine::Time::time() - slowed, 0.25f, 0.02f);
}

// The ramp level's first ramp: its trigger and its deck both start a flyover; only one starts.
TEST(BikeBody, TheRampStartsOneFlyoverAtThreeTenthsForOnePointOneFiveSeconds) {
    Ride ride({{"levels", 3}});
    ride.sim().frames(1);
    // Only that ramp on an empty road.
    engine::find("hurdles2")->setActive(false);
    ridekit::withoutRivals();
    engine::Object& ramps = *engine::find("Ramps");
    for (std::size_t i = 1; i < ramps.children().size(); ++i) ramps.children()[i]->setActive(false);
    ASSERT_TRUE(ride.sim().runUntil([&] { return engine::Time::timeScale() == 0.3f; }, 40.f));
    const float started = engine::Time::time();
    EXPECT_TRUE(ride.bike().flyoverStart);
    EXPECT_TRUE(ride.steering().flyoverStart);
    EXPECT_TRUE(heavyBikeTurns::jumpAnim);
    const int view = PhycamViews::counter;
    EXPECT_TRUE(view == 17 || view == 18 || view == 25) << view;
    ASSERT_TRUE(ride.sim().runUntil([] { return engine::Time::timeScale() == 1.f; }, 10.f));
    EXPECT_NEAR(engine::Time::time() - started, 1.15f, 0.02f);
    EXPECT_FALSE(ride.bike().flyoverStart);
    EXPECT_EQ(PhycamViews::counter, 2);
    ride.sim().frames(60);
    int flyovers = 0;
    for (const auto& line : engine::Log::lines()) flyovers += line.find("flyover at speed") != std::string::npos;
    EXPECT_EQ(flyovers, 1);
}

TEST(BikeBody, ASecondRideStartsWithTheRaceFlagSetAndTheJumpClipCleared) {
    Ride ride;
    ride.sim().frames(10);
    heavyBikeTurns::jumpAnim = true;
    EXPECT_TRUE(handleArrow::start);
    ride.sim().load("desert");
    // The first physics step already pushes to 40, before the rider's start call.
    ride.sim().frames(1);
    EXPECT_FALSE(heavyBikeTurns::jumpAnim);
    EXPECT_FALSE(heavyBikeTurns::startRace);
    EXPECT_EQ(ride.rearWheel().motorTorque(), 40.f);
    EXPECT_FALSE(ride.bike().velocityOnce);
}

}  // namespace
