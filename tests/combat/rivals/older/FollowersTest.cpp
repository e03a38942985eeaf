// The followers and showcase riders, on test riders in the ride: the follower's late start and
// its way around cars, the pace-keeper's hard drive from behind, the showcase rider's run and its
// end at 15 s.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "combat/rivals/older/activate.h"
#include "combat/rivals/older/enemy_movement.h"
#include "combat/rivals/older/followPlayer.h"
#include "combat/rivals/older/showBike.h"
#include "tests/combat/CombatKit.h"
#include "tests/combat/rivals/older/OlderRiders.h"

namespace {

using combatkit::Fight;

void holdStill() { engine::Time::setTimeScale(0.f); }

struct Road : Fight {
    explicit Road(bool pastIntro = true) {
        frames(1);
        ridekit::withoutRivals();
        if (pastIntro) untilIntroEnds();
    }
};

followPlayer& follower(Fight& ride, float home, float dx = 0.f) {
    olderriders::Bike b = olderriders::bike("follower", {ride.x() + dx, 0.05f, ride.z()});
    auto& f = b.root->addComponent<followPlayer>();
    f.originlaXPosition = home;
    f.com = b.com;
    f.wheel_r = b.wheel;
    f.wheel_r_player = ride.bike().wheel_r;
    f.playerTransform = &ride.bikeObject();
    f.bike = olderriders::looks("followerPaint");
    f.biker = olderriders::looks("followerCostume");
    return *engine::spawn(std::move(b.root)).getComponent<followPlayer>();
}

enemy_movement& paceKeeper(Fight& ride, const std::string& name, float dz) {
    olderriders::Bike b = olderriders::bike(name, {enemy_movement::kLane, 0.05f, ride.z() + dz});
    engine::Object& tall = b.root->createChild("opponentTallguys");
    for (const char* mesh : {"biker-v3", "bike_crb"})
        tall.createChild(mesh).addComponent<engine::Renderer>(std::make_shared<engine::Material>(mesh));
    auto& e = b.root->addComponent<enemy_movement>();
    e.com = b.com;
    e.wheel_r = b.wheel;
    e.wheel_r_player = ride.bike().wheel_r;
    e.bike = olderriders::looks("pacePaint");
    e.biker = olderriders::looks("paceCostume");
    return *engine::spawn(std::move(b.root)).getComponent<enemy_movement>();
}

engine::Object& car(float x, float z) {
    auto o = engine::Object::create("traffic car");
    o->setTag("car");
    o->transform().setLocalPosition({x, 0.f, z});
    auto& box = o->addComponent<engine::BoxCollider>();
    box.setCenter({0.f, 0.6f, 0.f});
    box.setSize({1.f, 1.2f, 0.5f});
    return engine::spawn(std::move(o));
}

// Five seconds of copying the player's pace, then it joins 400 behind on its home lane and
// drives hard to catch up.
TEST(Followers, TheFollowerJoinsFourHundredBehindAfterFiveSeconds) {
    Road ride;
    followPlayer& f = follower(ride, 6.5f, 3.f);
    const float spawned = engine::Time::time();
    ride.frames(1);
    EXPECT_FLOAT_EQ(f.xPosition, -3.8f);
    ride.seconds(4.9f);
    EXPECT_FALSE(f.FollowPlayer);
    EXPECT_NEAR(f.transform().position().z, ride.z(), 0.5f);
    ASSERT_TRUE(ride.until([&] { return f.FollowPlayer; }, 0.2f));
    EXPECT_NEAR(engine::Time::time() - spawned, 5.f, 0.03f);
    EXPECT_NEAR(ride.z() - f.transform().position().z, 400.f, 0.5f);
    EXPECT_NEAR(f.transform().position().x, 6.5f, 1.f);
    const float torque = f.wheel_r->motorTorque();
    ride.frames(3);
    EXPECT_FLOAT_EQ(f.wheel_r->motorTorque(), torque + 6.f) << "+2 a frame while more than 3 behind";
}

// A car ahead within two across: the follower passes it 2.25 out on the side away from the player.
TEST(Followers, TheFollowerPassesACarOnTheSideAwayFromThePlayer) {
    struct Case {
        const char* what;
        float dx;   // the follower beside the bike
        float d;    // the follower's x beyond the car's
        bool dodges;
        float past;  // the target beyond the car's x
    };
    const Case cases[] = {
        {"in line, the road clear", 5.f, 0.f, true, 2.25f},
        {"right of it, the player beyond", -1.5f, 1.f, true, -2.25f},
        {"two right of it", 5.f, 2.f, true, 2.25f},
        {"left of it, the road clear", 5.f, -1.f, true, -2.25f},
        {"left of it, the player there", 1.5f, -2.f, true, 2.25f},
        {"too far out", 5.f, 2.1f, false, 0.f},
    };
    for (const Case& c : cases) {
        Road ride;
        followPlayer& f = follower(ride, 6.5f, c.dx);
        ride.frames(1);
        holdStill();
        // On a quarter unit, so that the car's bounds are met exactly.
        const float fx = std::round(f.transform().position().x * 4.f) / 4.f;
        f.transform().setPosition({fx, 0.05f, ride.z()});
        f.xPosition = fx;
        car(fx - c.d, ride.z() + 10.f);
        ride.frames(1);
        if (c.dodges) {
            EXPECT_FLOAT_EQ(f.xPosition, fx - c.d + c.past) << c.what;
        } else {
            EXPECT_FLOAT_EQ(f.xPosition, fx) << c.what;
        }
    }
}

// Anywhere behind the player it adds 6 of torque a frame; ahead it takes the player's torque
// and seven tenths of its speed, on its lane.
TEST(Followers, ThePaceKeeperDrivesHardFromBehindAndMatchesAhead) {
    for (const float dz : {-10.f, -0.05f, 1.f}) {
        Road ride;
        enemy_movement& e = paceKeeper(ride, "paceKeeper", dz);
        ride.frames(1);
        holdStill();
        auto& body = *e.getComponent<engine::Rigidbody>();
        const glm::vec3 bikeVelocity = ride.bikeObject().getComponent<engine::Rigidbody>()->velocity();
        ASSERT_GT(glm::length(bikeVelocity), 1.f);
        body.setVelocity(bikeVelocity);
        e.transform().setPosition({enemy_movement::kLane + 0.5f, 0.05f, ride.z() + dz});
        e.wheel_r->setMotorTorque(10.f);
        ride.frames(3);
        if (dz < 0.f) {
            EXPECT_FLOAT_EQ(e.wheel_r->motorTorque(), 28.f) << dz;
            continue;
        }
        EXPECT_FLOAT_EQ(e.wheel_r->motorTorque(), ride.rearWheel().motorTorque());
        EXPECT_TRUE(e.flag);
        EXPECT_FLOAT_EQ(e.transform().position().x, enemy_movement::kLane);
        EXPECT_NEAR(glm::length(body.velocity()), glm::length(bikeVelocity) * 0.7f, 0.01f);
    }
}

// Its root's name picks the tall rider's meshes; a car throws it and 3 s later it rides on twenty
// ahead in one of its five looks.
TEST(Followers, ThePaceKeeperComesBackInARandomLook) {
    for (const char* name : {"paceKeeper", "heavybike endless 2"}) {
        Road ride;
        enemy_movement& e = paceKeeper(ride, name, 5.f);
        ride.frames(1);
        const bool tall = std::string(name).find("heavybike endless") != std::string::npos;
        EXPECT_EQ(e.oppoBikeNo, tall ? 1 : 0);
        const glm::vec3 at = e.transform().position();
        car(at.x, at.z + 1.f);
        ASSERT_TRUE(ride.until([&] { return e.itselfCrashed; }, 0.5f));
        EXPECT_TRUE(olderriders::clips(e.object()).isPlaying("crash"));
        const float z = e.transform().position().z, crashed = engine::Time::time();
        ASSERT_TRUE(ride.until([&] { return !e.itselfCrashed; }, 3.5f));
        EXPECT_NEAR(engine::Time::time() - crashed, 3.f, 0.03f);
        EXPECT_GT(e.transform().position().z - z, 19.f);
        EXPECT_TRUE(olderriders::clips(e.object()).isPlaying("drive-loop"));
        const std::string rider = olderriders::look(e.object(), tall ? "opponentTallguys" : "opponentFatguy",
                                                    tall ? "biker-v3" : "biker_fat-01");
        const auto costumes = olderriders::looks("paceCostume");
        EXPECT_TRUE(std::any_of(costumes.begin(), costumes.end(), [&](const engine::Texture& t) { return t.name == rider; }))
            << rider;
    }
}

// Idle until the race starts, then on: 1.7 more torque a frame (2 less when it holds back), and
// hidden 15 s after it started. Without a fourth child it rides without clips.
TEST(Followers, TheShowcaseRiderRunsAndIsHiddenAtFifteenSeconds) {
    struct Case {
        bool reduce, rider;
    };
    for (const Case c : {Case{false, true}, Case{true, true}, Case{false, false}}) {
        ridekit::Ride ride;
        olderriders::Bike b = olderriders::bike("showBike", {6.f, 0.05f, ride.z()});
        engine::Object* shown = nullptr;
        if (c.rider) {
            shown = &b.root->createChild("showRider");
            auto& clips = shown->addComponent<engine::Animation>();
            clips.setPlayAutomatically(false);
            for (const char* clip : {"idle boost", "race"}) clips.addClip(engine::AnimationClip{clip, 1.f, engine::WrapMode::Loop, {}});
        }
        auto& s = b.root->addComponent<showBike>();
        s.com = b.com;
        s.wheel_r = b.wheel;
        s.reduce = c.reduce;
        s.xPosition = 6.f;
        engine::Object& rider = engine::spawn(std::move(b.root));
        ride.sim().frames(1);
        ASSERT_FALSE(handleArrow::start);
        const float started = engine::Time::time();
        engine::Animation* clips = shown ? shown->getComponent<engine::Animation>() : nullptr;
        if (clips) {
            EXPECT_TRUE(clips->isPlaying("idle boost"));
        }
        EXPECT_FLOAT_EQ(s.wheel_r->motorTorque(), 0.f);
        ASSERT_TRUE(ride.sim().runUntil([] { return handleArrow::start; }, 0.2f));
        ride.sim().frames(1);
        if (clips) {
            EXPECT_TRUE(clips->isPlaying("race"));
        }
        const float torque = s.wheel_r->motorTorque();
        ride.sim().frames(2);
        EXPECT_NEAR(s.wheel_r->motorTorque(), torque + (c.reduce ? -4.f : 3.4f), 1e-4f);
        ride.sim().seconds(14.8f - (engine::Time::time() - started));
        EXPECT_TRUE(rider.activeSelf());
        ASSERT_TRUE(ride.sim().runUntil([&] { return !rider.activeSelf(); }, 0.5f));
        EXPECT_NEAR(engine::Time::time() - started, 15.f, 0.03f);
    }
}

TEST(Followers, ActivateShowsTheThirdRiderAfterASecondAndAQuarter) {
    Road ride;
    engine::Object& third = engine::spawn(engine::Object::create("biker3"));
    third.setActive(false);
    auto holder = engine::Object::create("showRiders");
    holder->addComponent<activate>().biker3 = &third;
    engine::spawn(std::move(holder));
    ride.frames(1);
    const float started = engine::Time::time();
    ASSERT_TRUE(ride.until([&] { return third.activeSelf(); }, 1.5f));
    EXPECT_NEAR(engine::Time::time() - started, 1.25f, 0.03f);
}

}  // namespace
