// Traffic: cars that drive off as the player comes near, their lights and lane changes, the way
// they push parked cars aside, and the junction cars that cross, brake and come the other way.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/media/AudioSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/LightFlare.h"
#include "ride/bike/heavyBikeTurns.h"
#include "ride/traffic/carStop.h"
#include "ride/traffic/findTarget.h"
#include "ride/traffic/isMove.h"
#include "ride/traffic/newLevelCarMove.h"
#include "ride/traffic/oppositeCar.h"
#include "ride/traffic/startMove.h"
#include "tests/combat/enemies/EnemyKit.h"

namespace {
using enemykit::EnemyRide;

// The result is dereferenced unchecked, so the level must hold at least one car.
startMove& aCar() { return *EnemyRide::one<startMove>(); }
// The lane change state sits on this component below the car, while the position that the tests
// follow is that of the car group itself.
newLevelCarMove& bodyOf(startMove& car) { return *car.object().getComponentInChildren<newLevelCarMove>(true); }
// The car group `ahead` metres in front of the bike, in `lane`.
startMove& carAt(EnemyRide& ride, float ahead, float lane = 4.11f) {
    // The distance is measured from where the bike is now. It does not follow the bike, so tests
    // that need a fixed gap set the position again.
    startMove& car = aCar();
    car.transform().setPosition({lane, 0.f, ride.z() + ahead});
    return car;
}

TEST(Traffic, ACarStandsAt41MetresDrivesAt40AtFiveASecondAndStopsTwoMetresBeforeTheFinish) {
    EnemyRide ride(4);
    startMove& car = carAt(ride, 41.f);
    ride.sim().frames(2);
    EXPECT_FALSE(car.startMoving);
    const float z0 = car.transform().position().z;
    ride.sim().frames(10);
    EXPECT_FLOAT_EQ(car.transform().position().z, z0);
    // Exactly 40 m counts as near enough; 41 m above did not.
    car.transform().setPosition({4.11f, 0.f, ride.z() + 40.f});
    ride.sim().frames(1);
    EXPECT_TRUE(car.startMoving);
    // The bike stands at the start: 30 m off the car has room to drive for a second.
    car.transform().setPosition({4.11f, 0.f, ride.z() + 30.f});
    ride.sim().frames(1);
    const float z1 = car.transform().position().z;
    ride.sim().seconds(1.f);
    // The tolerance leaves room for one frame of driving, 5 / 60 = 0.083 m.
    EXPECT_NEAR(car.transform().position().z - z1, 5.f, 0.1f);
    // 2 m before the finish line it stops for good, whatever the player does.
    const float finish = car.finishLine->transform().position().z;
    ride.ridden(finish + 900.f - 20.f);
    // Half a metre short of the stopping point, which takes about 0.1 s at 5 m a second.
    car.transform().setPosition({4.11f, 0.f, finish - 2.5f});
    // Both conditions are needed: a car that has not set off yet is also not moving, so it must
    // have advanced as well.
    ASSERT_TRUE(ride.sim().runUntil([&] { return !car.startMoving && car.transform().position().z > finish - 2.5f; }, 2.f));
    const float stopped = car.transform().position().z;
    // 1.9 and not 2, because the last frame may carry the car up to 0.083 m past the mark.
    EXPECT_GE(finish - stopped, 1.9f);
    ride.sim().frames(20);
    EXPECT_FLOAT_EQ(car.transform().position().z, stopped);
}

TEST(Traffic, ItsLightsBrightenWhileThePlayerIsCloseBehindAndDimOtherwise) {
    EnemyRide ride(4);
    startMove& car = carAt(ride, 8.f);
    ride.sim().frames(1);
    const float before = car.laser->brightness;
    ride.sim().frames(5);
    // Puts the gap back to 8 m, as car and bike may have moved during the five frames.
    car.transform().setPosition({4.11f, 0.f, ride.z() + 8.f});
    // Five frames add 0.05, so 0.01 a frame, up to a ceiling of 0.34. The tolerance is about one
    // such step.
    EXPECT_NEAR(car.laser->brightness, std::min(before + 0.05f, 0.34f), 0.011f);
    // Forty frames could add 0.4, more than the whole way from 0.15 to 0.34, so the lights are at
    // their ceiling afterwards.
    for (int i = 0; i < 40; ++i) {
        car.transform().setPosition({4.11f, 0.f, ride.z() + 8.f});
        ride.sim().frames(1);
    }
    EXPECT_GE(car.subtle->brightness, 0.33f);
    EXPECT_LT(car.subtle->brightness, 0.35f);
    car.transform().setPosition({4.11f, 0.f, ride.z() + 30.f});
    ride.sim().frames(1);
    // Dimming is not gradual: one frame at 30 m puts the light straight back to 0.15.
    EXPECT_FLOAT_EQ(car.laser->brightness, 0.15f);
}

// Keeps the car driving 20 m ahead of the bike, where it is across the road.
void escort(EnemyRide& ride, startMove& car, float seconds) {
    // Measured in engine time, so the wait ends with the first frame at or past the limit.
    const double end = engine::Time::timeExact() + seconds;
    while (engine::Time::timeExact() < end) {
        const glm::vec3 at = car.transform().position();
        // Pins z alone. The car's own x is kept, otherwise a lane change would be undone every
        // frame.
        car.transform().setPosition({at.x, at.y, ride.z() + 20.f});
        ride.sim().frames(1);
    }
}

TEST(Traffic, OnTheLaneChangeLevelsACarTakesANewLaneEvery20SecondsBlinkingAndOnOthersItKeepsItsLane) {
    {
        // This ride lives in its own block, so it is gone before the one for the other level is
        // built.
        EnemyRide ride(4);
        startMove& car = carAt(ride, 20.f, 2.42f);
        newLevelCarMove& body = bodyOf(car);
        escort(ride, car, 19.5f);
        EXPECT_FLOAT_EQ(car.transform().position().x, 2.42f) << "no choice before the first 20 s";
        // 19.5 + 0.6 = 20.1 s, just past the moment of the first choice.
        escort(ride, car, 0.6f);
        ASSERT_TRUE(body.movingLeft || body.movingRight);
        const float target = body.target;
        // The car starts in the middle lane at 2.42, so a new lane can be the one on either side.
        EXPECT_TRUE(target == body.Lane1 || target == body.Lane3) << target;
        engine::Object& indicator = body.movingLeft ? *body.leftIndicator : *body.rightIndicator;
        int toggles = 0;
        bool shown = indicator.activeSelf();
        const float x0 = car.transform().position().x;
        for (int i = 0; i < 60; ++i) {
            escort(ride, car, 1.f / 60.f);
            if (indicator.activeSelf() != shown) {
                ++toggles;
                shown = !shown;
            }
        }
        // One second holds five changes at 0.2 s. Four are enough, since counting may start in the
        // middle of a blink.
        EXPECT_GE(toggles, 4) << "it blinks every 0.2 s";
        // The car slides sideways at 0.3 m a second, or covers just the distance left if the lane
        // is nearer than that.
        EXPECT_NEAR(std::abs(car.transform().position().x - x0), std::min(0.3f, std::abs(target - x0)), 0.02f);
    }
    EnemyRide ride(5);
    startMove& car = carAt(ride, 20.f, 3.32f);
    // 25 s goes past the 20 s mark at which a car on the other level chose a lane.
    escort(ride, car, 25.f);
    EXPECT_FLOAT_EQ(car.transform().position().x, 3.32f);
}

engine::Object& parkedCar(float x, float z, const char* name = "ParkedCarBody") {
    auto root = engine::Object::create("parked");
    root->transform().setPosition({x, 0.f, z});
    // The name, the layer and the collider are on this child, while the root returned below is the
    // object that gets moved and hidden.
    engine::Object& body = root->createChild(name);
    body.setLayer(engine::LayerMask::NameToLayer("Traffic"));
    auto& box = body.addComponent<engine::BoxCollider>();
    box.setCenter({0.f, 0.35f, 0.f});
    box.setSize({0.8f, 0.7f, 1.8f});
    // Ownership passes to the engine here; the caller keeps a plain reference.
    return engine::spawn(std::move(root));
}

TEST(Traffic, ACarRunningUpOnAParkedCarSendsIt65BackAndHidesItButLeavesOtherNamesAlone) {
    EnemyRide ride(4);
    startMove& car = carAt(ride, 20.f, 2.42f);
    const float z = car.transform().position().z;
    engine::Object& parked = parkedCar(2.42f, z + 2.2f);
    // 60 m further on, so the car does not reach it during the first check.
    engine::Object& other = parkedCar(2.42f, z + 2.2f + 60.f, "ParkedVan");
    ride.sim().frames(2);
    EXPECT_FALSE(parked.activeSelf());
    // The 65 m count from where the parked car stood, not from the car that ran up on it.
    EXPECT_NEAR(parked.transform().position().z, z + 2.2f - 65.f, 1e-3f);
    // Repeats the same 2.2 m gap in the same lane, so the name is what makes the difference.
    car.transform().setPosition({2.42f, 0.f, other.transform().position().z - 2.2f});
    ride.sim().frames(2);
    EXPECT_TRUE(other.activeSelf()) << "not named as a car";
}

TEST(Traffic, AWreckedMissionCarStopsAtOnceAndNeverDrivesAgain) {
    EnemyRide ride(13);
    startMove& car = carAt(ride, 20.f);
    ride.sim().frames(2);
    // Without this the check for a stop would also pass for a car that had not set off.
    ASSERT_TRUE(car.startMoving);
    car.missileHit = true;
    ride.sim().frames(1);
    const float z = car.transform().position().z;
    // At about 20 m an intact car would drive, so standing still for 30 frames is the effect of
    // the hit.
    ride.sim().frames(30);
    EXPECT_FALSE(car.startMoving);
    EXPECT_FLOAT_EQ(car.transform().position().z, z);
}

// ---------------------------------------------------------------- junctions

isMove& junctionCar() { return *EnemyRide::one<isMove>(); }

TEST(Traffic, AtTheJunctionLevelsTheNearestCarWithin25MetresCrossesFasterWhileTheBikeBoosts) {
    {
        EnemyRide ride(1);
        // On a level without junctions the search for cars on the bike is switched off.
        EXPECT_FALSE(ride.bikeObject().getComponent<findTarget>()->enabled());
    }
    EnemyRide ride(9);
    ride.untilRunning();
    // Every junction but one out of the way.
    isMove& car = junctionCar();
    // Moving the others 500 m behind leaves this car as the nearest one. The parent is moved,
    // since the whole junction hangs on it.
    for (isMove* other : EnemyRide::all<isMove>())
        if (other != &car) other->object().parent()->transform().setPosition({2.87f, 0.f, ride.z() - 500.f});
    engine::Object& junction = *car.object().parent();
    // The starting position is read after the junction has been placed, so the result is the car's
    // own movement in one frame and not the jump.
    const auto crossing = [&](float ahead) {
        junction.transform().setPosition({2.87f, 0.f, ride.z() + ahead});
        const glm::vec3 before = car.transform().position();
        ride.sim().frames(1);
        return glm::distance(car.transform().position(), before);
    };
    EXPECT_FLOAT_EQ(crossing(30.f), 0.f);
    heavyBikeTurns::boostbool = false;
    // One frame moves the car by a 0.02 s step: 5 * 0.02 = 0.1 m, and with the boost below 7 *
    // 0.02 = 0.14 m.
    EXPECT_NEAR(crossing(20.f), 5.f * 0.02f, 1e-4f);
    EXPECT_TRUE(car.rotateTire);
    EXPECT_TRUE(findTarget::startmove);
    heavyBikeTurns::boostbool = true;
    EXPECT_NEAR(crossing(20.f), 7.f * 0.02f, 1e-4f);
}

TEST(Traffic, AJunctionCarThatBrakesScreechesAtTheSoundMarkerAndStopsFiveSecondsAtTheStopper) {
    EnemyRide ride(9);
    ride.untilRunning();
    carStop& stop = *EnemyRide::one<carStop>();
    // Goes from the stopper up to its car, because the test needs a car that does have a stopper.
    isMove& car = *stop.object().parent()->getComponent<isMove>();
    engine::Object& junction = *car.object().parent();
    for (isMove* other : EnemyRide::all<isMove>())
        if (other != &car) other->object().parent()->transform().setPosition({2.87f, 0.f, ride.z() - 500.f});
    junction.transform().setPosition({2.87f, 0.f, ride.z() + 20.f});
    // Held where it is, the car rolls across until it brakes.
    const auto hold = [&] {
        const glm::vec3 at = junction.transform().position();
        junction.transform().setPosition({at.x, at.y, ride.z() + 20.f});
    };
    const bool braked = ride.sim().runUntil([&] { hold(); return findTarget::carBrake; }, 3.f);
    ASSERT_TRUE(braked);
    EXPECT_EQ(engine::AudioSystem::get().count("carBrake"), 1);
    EXPECT_TRUE(stop.smoke->activeSelf());
    EXPECT_FALSE(car.rotateTire);
    // The local position, because the world position changes with the junction on every hold.
    const glm::vec3 held = car.transform().localPosition();
    // 240 frames are four of the five seconds, so the car must still be standing at the end.
    for (int i = 0; i < 60 * 4; ++i) {
        hold();
        ride.sim().frames(1);
    }
    EXPECT_EQ(car.transform().localPosition(), held) << "braked";
    // About one second of the stop is left; 1.5 s allows for it with a margin.
    ASSERT_TRUE(ride.sim().runUntil([&] { hold(); return !findTarget::carBrake; }, 1.5f));
    hold();
    ride.sim().frames(2);
    EXPECT_NE(car.transform().localPosition(), held) << "it goes on";
}

TEST(Traffic, AnOncomingCarDrivesAt50PhysicsStepsAFrameOnceItsPairSetsOffAndReturnsOncePassed) {
    EnemyRide ride(9);
    ride.untilRunning();
    auto pair = engine::Object::create("oppositePair");
    pair->transform().setPosition({2.87f, 0.f, ride.z() + 60.f});
    engine::Object& oncoming = pair->createChild("oncomingCar");
    // Subtracting the parent's x puts the car at 3.32 across the road.
    oncoming.transform().setLocalPosition({3.32f - 2.87f, 0.f, 0.f});
    oncoming.transform().setLocalEulerAngles({0.f, 0.f, 0.f});
    auto& drive = oncoming.addComponent<oppositeCar>();
    engine::Object& crossing = pair->createChild("crossingCar");
    auto& starter = crossing.addComponent<isMove>();
    engine::Object& placed = engine::spawn(std::move(pair));
    ride.sim().frames(1);
    // The crossing car has found the oncoming one beside it under the same parent, but the pair
    // has not set off yet.
    EXPECT_TRUE(starter.opposite);
    EXPECT_FALSE(drive.translate);
    // Set by hand to stand for the crossing car setting off, which is the sign the oncoming car
    // waits for.
    starter.rotateTire = true;
    ride.sim().frames(1);
    ASSERT_TRUE(drive.translate);
    const float z = oncoming.transform().position().z;
    ride.sim().frames(1);
    // 50 * 0.02 = 1 m in a single frame, with z falling, so the car comes towards the bike.
    EXPECT_NEAR(z - oncoming.transform().position().z, 50.f * 0.02f, 1e-4f);
    placed.transform().setPosition({2.87f, 0.f, ride.z() - 30.f});
    ride.sim().frames(1);
    // Back at its place within the pair and no longer driving, so the pair can be used again
    // further on.
    EXPECT_EQ(oncoming.transform().localPosition(), glm::vec3(3.32f - 2.87f, 0.f, 0.f));
    EXPECT_FALSE(drive.translate);
}

}  // namespace
