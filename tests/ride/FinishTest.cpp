// The finish: the bike passing a metre beyond the finish point, or its trigger, ends the level
// once; the objective of the level decides between the clear and a braking game over.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "combat/enemies/jeepControl.h"
#include "combat/weapons/weaponAI.h"
#include "engine/core/Time.h"
#include "engine/media/Animation.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "ride/camera/camFollow.h"
#include "ride/level/playerHealthBar.h"
#include "tests/ride/RideKit.h"

namespace {
using ridekit::Ride;

// The result of find is used unchecked, so a level with a finish line must be loaded first.
float finishZ() { return engine::find("FinishLine")->transform().position().z; }

// The bike held still `past` metres beyond the finish point (negative: before it).
void holdAt(Ride& ride, float past) {
    // A kinematic body with no velocity stays where it is put, so the frames that follow judge
    // exactly this distance. Only z changes; the bike keeps its x and y.
    auto& body = *ride.bikeObject().getComponent<engine::Rigidbody>();
    body.setKinematic(true);
    body.setVelocity({0.f, 0.f, 0.f});
    const glm::vec3 at = ride.bikeObject().transform().position();
    ride.bikeObject().transform().setPosition({at.x, at.y, finishZ() + past});
}

// Any of the three finish views is accepted, so tests do not depend on which one the finish picks.
bool finishView() { return PhycamViews::counter == 15 || PhycamViews::counter == 19 || PhycamViews::counter == 20; }

TEST(Finish, OneMetrePastTheFinishPointEndsTheLevelButNinetyCentimetresDoNot) {
    Ride ride;
    ride.untilIntroEnds();
    // Only the finish point: the trigger is off.
    engine::find("FinishLine")->getComponent<engine::Collider>()->setEnabled(false);
    holdAt(ride, 0.9f);
    ride.sim().frames(2);
    // playOnce is true until the finish has been handled and false from then on.
    EXPECT_TRUE(ride.finish().playOnce);
    EXPECT_FALSE(heavyBikeTurnControls::levelClear);
    // The limit itself counts: exactly 1 metre ends the level within one frame, while 0.9 did not
    // in two.
    holdAt(ride, 1.f);
    ride.sim().frames(1);
    EXPECT_FALSE(ride.finish().playOnce);
    EXPECT_TRUE(heavyBikeTurnControls::levelClear);
    EXPECT_TRUE(camFollow::reverse);
    EXPECT_TRUE(finishView()) << PhycamViews::counter;
    EXPECT_TRUE(ride.views().levelClear) << "the finish view stays";
    EXPECT_TRUE(ride.rider().object().getComponent<engine::Animation>()->isPlaying("extra-stop"));
}

TEST(Finish, TheTriggerEndsTheLevelFirstAndTheLineBeyondItDoesNothingMore) {
    Ride ride({{"levels", 1}, {"PlayerMoney", 0}});
    ride.untilIntroEnds();
    ride.ridden(585.f);  // 15 m before the finish of real level 1
    float handledAt = 0.f;
    ASSERT_TRUE(ride.sim().runUntil([&] {
        // Sampled at each check, so it ends up holding the distance at which the finish was first
        // seen as handled. The distance falls below zero beyond the finish point, so a value above
        // -1 means the one-metre line had not been reached.
        handledAt = ride.finish().distance;
        return !ride.finish().playOnce;
    }, 3.f));
    EXPECT_GT(handledAt, -1.f) << "the trigger came before the line";
    ASSERT_TRUE(ride.sim().runUntil([] { return endlessmodeGraphics::gameMode == "LevelComplete"; }, 5.f));
    // The reward is read once the level is complete. The same sum three seconds later, with no
    // "levelclear" call pending, shows that the finish did not pay twice.
    const int paid = ride.money();
    EXPECT_GT(paid, 0);
    ride.sim().seconds(3.f);
    EXPECT_EQ(ride.money(), paid);
    EXPECT_FALSE(ride.finish().isInvoking("levelclear"));
}

struct ObjectiveCase {
    const char* name;
    int level;
    std::function<void(Ride&)> setup;
    bool cleared;
    float delay;  // game seconds from the finish to the level-complete ending
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ObjectiveCase. Failures then print the case's name instead of its raw bytes.
void PrintTo(const ObjectiveCase& c, std::ostream* out) { *out << c.name; }

class Objective : public ::testing::TestWithParam<ObjectiveCase> {};

TEST_P(Objective, AMetObjectiveClearsTheLevelAfterItsDelayAndAMissedOneBrakesIntoTheGameOver) {
    const ObjectiveCase& c = GetParam();
    Ride ride({{"levels", c.level}});
    ride.untilIntroEnds();
    // The objective is judged at the finish, so its state must be set before the bike is moved
    // there. Cases without a setup pass null, which must not be called.
    if (c.setup) c.setup(ride);
    holdAt(ride, 1.f);
    ride.sim().frames(1);
    ASSERT_FALSE(ride.finish().playOnce);
    const float finishedAt = engine::Time::time();
    // Exactly one of the two flags is set, already on the frame of the finish; the ending itself
    // follows later.
    EXPECT_EQ(heavyBikeTurnControls::levelClear, c.cleared);
    EXPECT_EQ(heavyBikeTurnControls::timeover, !c.cleared);
    const std::string ending = c.cleared ? "LevelComplete" : "GameOver";
    ASSERT_TRUE(ride.sim().runUntil([&] { return endlessmodeGraphics::gameMode == ending; }, 5.f)) << c.name;
    if (c.cleared) {
        // The delay is measured in game time and checked only for a clear; missed cases carry an
        // unused 0.
        EXPECT_NEAR(engine::Time::time() - finishedAt, c.delay, 0.02f) << c.name;
        EXPECT_TRUE(ride.shown(ride.canvas().levelCompletePanel));
    } else {
        EXPECT_TRUE(ride.shown(ride.canvas().gameOverPanel));
        EXPECT_FALSE(ride.shown(ride.canvas().canvas)) << "no revive offer";
        EXPECT_TRUE(ride.rider().object().getComponent<engine::Animation>()->isPlaying("brake"));
    }
}

void jeepWithHealth(Ride& ride, int health) {
    auto& jeep = sim::spawnWith<jeepControl>("jeep", "jeep");
    // This frame must come before the health is set, or the jeep's own start would put it back to
    // full.
    ride.sim().frames(1);  // a jeep starts at full health
    jeep.health = health;
    ride.finish().jeep = &jeep;
}

// Level 8 clears only with a jeep at 0 health: 1 point left, or no jeep at all, is a miss. Levels
// 13 and 14 use a counter that must be at 0, so 3 is a miss. These clears end after 2.7 s, while
// levels 1 and 7 clear without any setup after 3 s. The closing lambda turns each name into a test
// name, so names must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Levels, Objective,
    ::testing::Values(ObjectiveCase{"AnyPlainLevel", 1, nullptr, true, 3.f},
                      ObjectiveCase{"JeepDestroyed", 8, [](Ride& r) { jeepWithHealth(r, 0); }, true, 2.7f},
                      ObjectiveCase{"JeepStillRunning", 8, [](Ride& r) { jeepWithHealth(r, 1); }, false, 0.f},
                      ObjectiveCase{"NoJeepInTheRide", 8, nullptr, false, 0.f},
                      ObjectiveCase{"AllCarsWrecked", 13, [](Ride&) { weaponAI::noOfCarsHit = 0; }, true, 2.7f},
                      ObjectiveCase{"CarsLeft", 14, [](Ride&) { weaponAI::noOfCarsHit = 3; }, false, 0.f},
                      ObjectiveCase{"TheJeepLevelBeforeIt", 7, nullptr, true, 3.f}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
