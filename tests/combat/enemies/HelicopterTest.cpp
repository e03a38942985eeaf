// The helicopter of real levels 15 and 16: where it hovers, its fire cycle and missiles, the
// revival pause, and the falling rockets of the last level.
#include <gtest/gtest.h>

#include "combat/enemies/heliControls.h"
#include "combat/enemies/heliMissileShoot.h"
#include "combat/projectiles/MissileFire.h"
#include "combat/projectiles/heliMissileScript.h"
#include "combat/projectiles/missileRocket.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/media/AudioSource.h"
#include "engine/physics/Collider.h"
#include "ride/bike/tiltControl.h"
#include "ride/camera/cameraShake.h"
#include "ride/level/playerHealthBar.h"
#include "ride/level/revivePlayer.h"
#include "tests/combat/enemies/EnemyKit.h"

namespace {
using enemykit::EnemyRide;

// Neither accessor checks the lookup, which gives null on a level without a helicopter, as the
// first test shows. Call them only while a ride on a helicopter level is alive, and ask the lookup
// itself when absence is a valid answer.
heliControls& heli() { return *EnemyRide::one<heliControls>(); }
heliMissileShoot& launcher() { return *EnemyRide::one<heliMissileShoot>(); }

// Missile launch times (and speeds), each missile taken out of the way as it appears.
struct Launch {
    float time;
    float speed;
};
// `untilTime` is a moment on the engine clock, not a duration, so a second call on the same ride
// carries on where the first stopped. A missile is noticed after one frame and recorded after the
// next, so one that appears on the very last frame is left out of the result.
std::vector<Launch> launches(EnemyRide& ride, float untilTime) {
    enemykit::Arrivals<heliMissileScript> missiles;
    std::vector<Launch> out;
    // Refs rather than pointers, because a missile may be destroyed during the frame between being
    // noticed and being read.
    std::vector<engine::Ref<heliMissileScript>> flying;
    // The falling rockets would end the ride before it says anything.
    if (auto* placer = EnemyRide::one<MissileFire>()) placer->setEnabled(false);
    while (engine::Time::time() < untilTime) {
        ride.sim().frames(1);
        for (auto& m : flying)
            if (m) {
                // Times are matched by count: the nth missile recorded takes the nth arrival time.
                // This holds as long as each missile survives the one frame it waits in `flying`.
                out.push_back({missiles.times[out.size()], m->speed});
                engine::destroy(m->object());
            }
        flying.clear();
        for (heliMissileScript* m : missiles.look()) flying.emplace_back(m);  // its speed comes at its start
    }
    return out;
}

TEST(Helicopter, OnlyTheHelicopterLevelsHaveOneAndItHovers50AheadDriftingWithinTheRoadWithItsRotorOn) {
    for (const int level : {1, 7, 13}) {
        EnemyRide ride(level);
        EXPECT_EQ(EnemyRide::one<heliControls>(), nullptr) << level;
        EXPECT_EQ(EnemyRide::one<MissileFire>(), nullptr) << level;
    }
    EnemyRide ride(15);
    ASSERT_NE(EnemyRide::one<heliControls>(), nullptr);
    auto* rotor = heli().getComponent<engine::AudioSource>();
    EXPECT_FALSE(rotor->isPlaying()) << "still before the race";
    ride.untilRunning();
    // The hover is measured only after this flag is up, with ten seconds allowed for it. Checking
    // from the first running frame would include frames before the bike's tilt control has
    // started.
    ASSERT_TRUE(ride.sim().runUntil([] { return tiltControl::startTiltAfterCam; }, 10.f));
    // 180 frames at 60 a second make three seconds. The distance ahead must match on each of them,
    // while the sideways position only has to stay between 1.2 and 4.25.
    for (int frame = 0; frame < 60 * 3; ++frame) {
        ride.sim().frames(1);
        const glm::vec3 at = heli().transform().position();
        EXPECT_NEAR(at.z - ride.z(), heliControls::kAhead, 1e-3f);
        EXPECT_GE(at.x, 1.2f - 0.01f);
        EXPECT_LE(at.x, 4.25f + 0.01f);
    }
    EXPECT_TRUE(rotor->isPlaying());
    EXPECT_TRUE(ride.bikeObject().getComponent<revivePlayer>()->heliMissileScript.is(&launcher())) << "the revival knows the launcher";
}

TEST(Helicopter, AMissileLeavesASecondAfterEachFourSecondCycleTheFirstSlowTheOthersAtTheLevelsSpeeds) {
    struct Case {
        int global;
        float fast, slow;
    };
    for (const Case& c : {Case{15, 35.f, 24.f}, Case{16, 36.f, 25.f}, Case{96, 41.f, 30.f}}) {
        EnemyRide ride(c.global);
        const std::vector<Launch> shots = launches(ride, 40.f);
        ASSERT_GE(shots.size(), 5u) << c.global;
        // The first launch is checked apart from the rest because it takes the fixed slow speed
        // whatever the level. From the second on, exactly two speeds are allowed, for instance 35
        // or 24 on level 15.
        EXPECT_FLOAT_EQ(shots[0].speed, heliMissileScript::kSlow) << "the first of a ride is slow";
        for (std::size_t i = 1; i < shots.size(); ++i) {
            // Launches are seen only at whole frames, so a gap may be off by a few of them: three
            // frames at 60 a second allow 0.05 s either way.
            EXPECT_NEAR(shots[i].time - shots[i - 1].time, heliControls::kCycle, 3.f / 60.f) << c.global << " " << i;
            EXPECT_TRUE(shots[i].speed == c.fast || shots[i].speed == c.slow) << c.global << ": " << shots[i].speed;
        }
    }
}

TEST(Helicopter, ARevivalLetsThreeCyclesPassAndTheFourthFires) {
    EnemyRide ride(15);
    const std::vector<Launch> before = launches(ride, 20.f);
    ASSERT_FALSE(before.empty());
    const float revivedAt = engine::Time::time();
    launcher().revive();
    // Both flags change inside the call itself, before any frame runs. The last check of the test
    // shows that `revive` has been lowered again by the time missiles are back.
    EXPECT_FALSE(heliControls::heliMove);
    EXPECT_TRUE(heliControls::revive);
    // Twenty seconds is enough to see the resumed fire, since the longest pause accepted below is
    // just over 17.
    const std::vector<Launch> after = launches(ride, revivedAt + 20.f);
    ASSERT_FALSE(after.empty());
    const float pause = after[0].time - revivedAt;
    EXPECT_GT(pause, 12.f);
    // The longest wait comes from a revival just after a cycle has ended: four whole cycles of 4 s
    // plus the second before the launch give 16 + 1 = 17 s, with two frames of slack. The lower
    // bound of 12 s is the three cycles that must pass.
    EXPECT_LE(pause, 17.f + 2.f / 60.f);
    EXPECT_FALSE(heliControls::revive);
}

TEST(Helicopter, AMissileHomesForASecondThenFliesStraightAndBurstsOnceOnTheBike) {
    EnemyRide ride(15);
    ride.untilRunning();
    engine::Object& missile = engine::instantiate(*launcher().rocket1);
    // The copy is placed and the static flag set before activation, because the missile picks its
    // speed when it starts. It begins 1 m to the side and 40 m ahead, so it has to turn to home in
    // and is still flying when homing ends.
    missile.transform().setPosition({ride.x() + 1.f, 2.f, ride.z() + 40.f});
    heliMissileScript::forceMissOnce = true;
    missile.setActive(true);
    auto& flight = *missile.getComponent<heliMissileScript>();
    ride.sim().frames(1);
    EXPECT_FLOAT_EQ(flight.speed, heliMissileScript::kSlow);
    EXPECT_TRUE(flight.follow);
    // Slightly more than the one second of homing, so that `follow` is surely down before the
    // heading is sampled. The heading is then compared exactly, and any further turning would
    // show.
    ride.sim().seconds(1.05f);
    ASSERT_TRUE(missile.isLive());
    EXPECT_FALSE(flight.follow);
    const glm::vec3 heading = missile.transform().forward();
    ride.sim().frames(3);
    EXPECT_EQ(missile.transform().forward(), heading) << "no more turning";
    // Put on the bike, it bursts there and then touches nothing more.
    heavyBikeTurns::shieldOn = true;
    missile.transform().setPosition(ride.bikeObject().transform().position() + glm::vec3(0.f, 0.75f, 0.3f));
    ASSERT_TRUE(ride.sim().runUntil([&] { return flight.bombHit; }, 1.f));
    EXPECT_FALSE(missile.getComponent<engine::Collider>()->enabled());
    EXPECT_FALSE(missile.transform().child(0).object().activeSelf()) << "its body is gone";
    ASSERT_TRUE(flight.explosion);
    EXPECT_TRUE(flight.explosion->activeInHierarchy());
    // The blast has no parent, so it doesn't hang from the missile whose collider and body have
    // just been switched off.
    EXPECT_EQ(flight.explosion->parent(), nullptr);
    EXPECT_FALSE(heavyBikeTurns::isdead) << "the shield took it";
    // Once the player is past, missile and blast go a quarter second later.
    engine::Ref<engine::Object> gone = &missile, blast = flight.explosion;
    ride.sim().seconds(0.2f);
    ASSERT_TRUE(ride.sim().runUntil([&] { return !gone; }, 2.f));
    EXPECT_FALSE(blast);
}

TEST(Helicopter, FallingRocketsComeOnlyOnTheLastLevelOneEvery100mThen50mThenTwoAtATime) {
    {
        // The braces end this ride before the level 16 one is built, so the lookups below can find
        // only the second ride's objects.
        EnemyRide ride(15);
        EXPECT_FALSE(EnemyRide::one<MissileFire>()->enabled());
    }
    EnemyRide ride(16);
    MissileFire& placer = *EnemyRide::one<MissileFire>();
    ASSERT_TRUE(placer.enabled());
    ride.untilRunning();
    engine::Object& one = *placer.missile1;
    engine::Object& two = *placer.missile2;
    // The bike `metres` into the ride (the finish is 1650 m on), the metres left counted, then a
    // frame with a placement due.
    const auto frameAt = [&](float metres) {
        // The first frame counts the metres left at the new place, and the huge `lastPos` keeps a
        // rocket from being placed during it. Both rockets are then hidden and `lastPos` is put 1
        // m behind the bike, so any rocket active afterwards comes from the second frame.
        ride.ridden(metres);
        placer.lastPos = 1e9f;
        ride.sim().frames(1);
        one.setActive(false);
        two.setActive(false);
        placer.lastPos = ride.z() - 1.f;
        ride.sim().frames(1);
    };
    // Between 2000 and 1000 m left one rocket 30 ahead, the next 100 m on, from 1200 m 50 m on.
    frameAt(150.f);
    EXPECT_NEAR(playerHealthBar::Remainingdistance, 1500.f, 2.f);
    ASSERT_TRUE(one.activeSelf());
    EXPECT_NEAR(one.transform().position().z - placer.z, MissileFire::kDropAhead, 1e-3f);
    EXPECT_FLOAT_EQ(one.transform().position().y, MissileFire::kDropHeight);
    EXPECT_GE(one.transform().position().x, 1.2f);
    EXPECT_LE(one.transform().position().x, 4.3f);
    EXPECT_FALSE(two.activeSelf());
    EXPECT_FLOAT_EQ(placer.lastPos - placer.z, 100.f);
    // 1650 - 452 leaves 1198 m, just inside the 1200 m limit, so a small error in the count can't
    // put the bike on the wrong side of it.
    frameAt(452.f);
    EXPECT_LE(playerHealthBar::Remainingdistance, 1200.f);
    EXPECT_EQ(placer.minDistance, 50);
    EXPECT_FLOAT_EQ(placer.lastPos - placer.z, 50.f);
    // In the last 1000 m two at once, one in each half of the road.
    frameAt(750.f);
    ASSERT_TRUE(one.activeSelf() && two.activeSelf());
    EXPECT_GE(two.transform().position().x, 1.2f);
    EXPECT_LE(two.transform().position().x, 2.7f);
    EXPECT_GE(one.transform().position().x, 2.85f);
    EXPECT_LE(one.transform().position().x, 4.3f);
    // Within 30 of the finish marker nothing more.
    frameAt(1625.f);
    // With 1650 - 1625 = 25 m left a placement is due but must be refused. `frameAt` hid both
    // rockets just before, so they can't be left over from an earlier step.
    EXPECT_FALSE(one.activeSelf() || two.activeSelf());
}

TEST(Helicopter, AFallingRocketBlowsUpAtTheRoadShakingTheCameraAndUnderItResetsAndHidesItsRoot) {
    EnemyRide ride(16);
    MissileFire& placer = *EnemyRide::one<MissileFire>();
    // Left on, the placer could move this same rocket while its fall is being measured.
    placer.setEnabled(false);
    engine::Object& root = *placer.missile1;
    root.transform().setPosition({3.f, MissileFire::kDropHeight, ride.z() + 200.f});
    root.setActive(true);
    auto& rocket = *root.getComponentInChildren<missileRocket>();
    const glm::vec3 start = rocket.transform().localPosition();
    // One frame lets the rocket start before its height is sampled, so the half second below
    // covers falling only.
    ride.sim().frames(1);
    const float y0 = rocket.transform().position().y;
    ride.sim().seconds(0.5f);
    EXPECT_NEAR(y0 - rocket.transform().position().y, missileRocket::kFallSpeed * 0.5f, 0.15f) << "it falls nose first";
    ASSERT_TRUE(ride.sim().runUntil([&] { return rocket.bombHit; }, 2.f));
    EXPECT_LE(rocket.transform().position().y, 0.35f);
    EXPECT_TRUE(rocket.explotion->activeSelf());
    ASSERT_TRUE(rocket.camshakeScript);
    EXPECT_FLOAT_EQ(rocket.camshakeScript->shakeAmount, 0.05f);
    ASSERT_TRUE(ride.sim().runUntil([&] { return !root.activeSelf(); }, 2.f));
    // The placer uses the same two rockets again and again, so a finished one has to be back at
    // its starting offset, with its blast hidden and `once` raised, before its root is shown
    // again.
    EXPECT_EQ(rocket.transform().localPosition(), start);
    EXPECT_FALSE(rocket.explotion->activeSelf());
    EXPECT_TRUE(rocket.once);
}

}  // namespace
