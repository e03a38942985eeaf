// The rival riders' driving in the ride scene: their start, keeping pace and side, dodging by
// level, what they crash on, how they come back, their costumes and their side detector.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/media/AudioSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Renderer.h"
#include "tests/combat/CombatKit.h"

namespace {

using combatkit::Fight;

engine::WheelCollider& wheel(engine::Object& rival) { return *Fight::driver(rival).wheel_r; }
engine::Rigidbody& body(engine::Object& rival) { return *rival.getComponent<engine::Rigidbody>(); }
const engine::Texture* look(engine::Object& rival, const char* mesh) {
    return Fight::model(rival).findChild(mesh)->getComponent<engine::Renderer>()->material().mainTexture();
}

// The road stands still (no physics steps) while frames run, so a frame's work shows alone.
void holdStill() { engine::Time::setTimeScale(0.f); }

// Puts the rival `dx` across and `dz` along from the bike, at the bike's speed, for the next frame.
void put(Fight& ride, engine::Object& rival, float dx, float dz) {
    rival.transform().setPosition({ride.x() + dx, rival.transform().position().y, ride.z() + dz});
    body(rival).setVelocity(ride.bikeObject().getComponent<engine::Rigidbody>()->velocity());
}

// An obstacle of the level's kinds: a box with `tag`, `trigger` or solid, standing at (x, z).
engine::Object& obstacle(const std::string& tag, float x, float z, bool trigger = false) {
    auto o = engine::Object::create("test " + tag);
    o->setTag(tag);
    o->setLayer(engine::LayerMask::NameToLayer("Obstacle"));
    o->transform().setLocalPosition({x, 0.f, z});
    auto& box = o->addComponent<engine::BoxCollider>();
    box.setCenter({0.f, 0.6f, 0.f});
    box.setSize({0.2f, 1.2f, 0.3f});
    box.setTrigger(trigger);
    return engine::spawn(std::move(o));
}

TEST(RivalDriving, StartsCopyingThePlayerThenLeadsByThirtyInItsCostume) {
    Fight ride;
    ride.frames(2);
    engine::Object& left = ride.leftRival();
    newLevelHarley& driver = Fight::driver(left);
    EXPECT_FALSE(driver.FollowPlayer);
    EXPECT_EQ(driver.xPosition, driver.intendedxPosition);
    EXPECT_EQ(driver.layerMask, 512);
    for (const int costume : {driver.bikeCostume, driver.bikerCostume}) {
        EXPECT_GE(costume, 0);
        EXPECT_LT(costume, 5);
    }
    EXPECT_EQ(look(left, "biker_fat-01")->name, driver.biker[static_cast<std::size_t>(driver.bikerCostume)].name);
    EXPECT_EQ(look(left, "bike_body")->name, driver.bike[static_cast<std::size_t>(driver.bikeCostume)].name);
    EXPECT_EQ(body(left).centerOfMass(), driver.com->transform().localPosition());
    ride.sim().seconds(1.f);
    EXPECT_EQ(wheel(left).motorTorque(), ride.rearWheel().motorTorque());
    EXPECT_EQ(body(left).velocity(), ride.bikeObject().getComponent<engine::Rigidbody>()->velocity());
    ASSERT_TRUE(ride.until([&] { return driver.FollowPlayer; }, 2.f));
    EXPECT_NEAR(engine::Time::time(), 2.f, 0.02f);
    EXPECT_NEAR(left.transform().position().z - ride.z(), 30.f, 0.01f);
    EXPECT_FLOAT_EQ(left.transform().position().x, driver.intendedxPosition);
}

// A frame of keeping pace, from a place along the road: the torque it leaves, where it puts the
// rival, and the speed it gives it.
TEST(RivalDriving, KeepsPaceByItsDistanceAlongTheRoad) {
    struct Case {
        const char* what;
        float dz;           // the rival ahead of the bike (negative: behind)
        bool flag;          // the player was once at least as fast
        float speedFactor;  // the rival's speed over the bike's, before the frame
        float torque;       // the torque it is left with, from 50
    };
    const Case cases[] = {
        {"exactly five behind", -5.f, true, 1.f, 50.f},
        {"six behind speeds up", -6.f, false, 1.f, 52.f},
        {"far ahead is put back", 200.f, true, 1.f, 20.f},
        {"faster than the player, never matched, slows", 10.f, false, 1.2f, 44.f},
        {"faster once matched copies the player", 10.f, true, 1.2f, 150.f},
    };
    for (const Case& c : cases) {
        Fight ride;
        ride.untilIntroEnds();
        engine::Object& rival = ride.leftRival();
        ride.park(ride.rightRival());
        newLevelHarley& driver = Fight::driver(rival);
        holdStill();
        driver.flag = c.flag;
        wheel(rival).setMotorTorque(50.f);
        put(ride, rival, -1.2f, c.dz);
        body(rival).setVelocity(body(rival).velocity() * c.speedFactor);
        const float v = glm::length(body(rival).velocity());
        ride.sim().frames(1);
        EXPECT_FLOAT_EQ(wheel(rival).motorTorque(), c.torque) << c.what;
        if (c.dz > 170.f) {
            EXPECT_NEAR(rival.transform().position().z - ride.z(), 130.f, 0.01f) << c.what;
        }
        if (!c.flag && c.speedFactor > 1.f) {
            EXPECT_NEAR(glm::length(body(rival).velocity()), v - 2.f, 0.01f) << c.what;
        }
    }
}

// Within 0.32 ahead of the player (or behind it) a following rival rides level with it, a shade
// faster.
TEST(RivalDriving, AlongsideItRidesLevelWithThePlayer) {
    Fight ride;
    ride.untilIntroEnds();
    engine::Object& rival = ride.leftRival();
    ride.park(ride.rightRival());
    holdStill();
    for (const float dz : {0.3f, -2.f}) {
        put(ride, rival, -1.2f, dz);
        ride.sim().frames(1);
        EXPECT_NEAR(rival.transform().position().z, ride.z(), 1e-4f) << dz;
        const float p = glm::length(ride.bikeObject().getComponent<engine::Rigidbody>()->velocity());
        EXPECT_NEAR(glm::length(body(rival).velocity()), p * 1.01f, 0.01f) << dz;
        EXPECT_TRUE(Fight::driver(rival).flag);
    }
}

struct SideCase {
    const char* what;
    bool leftRival;
    float e;            // player x minus rival x
    float target;       // the target before, relative to the rival's x
    float step;         // what the frame adds to the target
    float reopensAfter; // when a side step may come again; 0: no side step
};

void PrintTo(const SideCase& c, std::ostream* out) { *out << c.what; }

class SideKeeping : public ::testing::TestWithParam<SideCase> {};

// Alongside the player a rival closes on it in steps, at most one a second, and backs off when
// it comes closer than 0.3; the player's side, as the side detector last saw it, picks the
// direction (it sees a player that close in line, so only one that just came in is backed off from).
TEST_P(SideKeeping, StepsTowardHalfAUnitBesideThePlayer) {
    const SideCase& c = GetParam();
    Fight ride;
    ride.untilIntroEnds();
    engine::Object& rival = c.leftRival ? ride.leftRival() : ride.rightRival();
    ride.park(c.leftRival ? ride.rightRival() : ride.leftRival());
    newLevelHarley& driver = Fight::driver(rival);
    holdStill();
    put(ride, rival, -c.e, 0.f);
    driver.playerRightSide = c.leftRival;
    driver.playerLeftSide = !c.leftRival;
    driver.playerAhead = false;
    const float x = rival.transform().position().x;
    driver.xPosition = x + c.target;
    driver.xOnce = true;
    ride.sim().frames(1);
    EXPECT_NEAR(driver.xPosition, x + c.target + c.step, 1e-4f);
    EXPECT_EQ(driver.xOnce, c.reopensAfter == 0.f);
    if (c.reopensAfter == 0.f) return;
    engine::Time::setTimeScale(1.f);
    const float stepped = engine::Time::time();
    ASSERT_TRUE(ride.sim().runUntil([&] { return driver.xOnce; }, 3.f));
    EXPECT_NEAR(engine::Time::time() - stepped, c.reopensAfter, 0.02f);
}

INSTANTIATE_TEST_SUITE_P(
    BothRivals, SideKeeping,
    ::testing::Values(SideCase{"left, far", true, 1.2f, 0.f, 0.4f, 1.5f},
                      SideCase{"left, near", true, 0.7f, 0.f, 0.15f, 1.f},
                      SideCase{"left, nearer", true, 0.56f, 0.f, 0.1f, 1.f},
                      SideCase{"left, about half a unit", true, 0.5f, 0.f, 0.05f, 1.f},
                      SideCase{"left, close enough", true, 0.4f, 0.f, 0.f, 0.f},
                      SideCase{"left, too close", true, 0.2f, 1.f, -0.1f, 1.f},
                      SideCase{"right, far", false, -1.2f, 0.f, -0.4f, 1.5f},
                      SideCase{"right, about half a unit", false, -0.51f, 0.f, -0.05f, 1.f},
                      SideCase{"right, too close", false, -0.2f, -1.f, 0.1f, 1.f}));

// The left rival too close beside a player with no room left of it: its target goes home.
TEST(RivalDriving, TooCloseWithoutRoomTheLeftRivalHeadsHome) {
    Fight ride;
    ride.untilIntroEnds();
    ride.park(ride.rightRival());
    engine::Object& rival = ride.leftRival();
    newLevelHarley& driver = Fight::driver(rival);
    holdStill();
    put(ride, rival, -0.2f, 0.f);
    driver.playerRightSide = true;  // it was further off a frame ago
    driver.playerLeftSide = driver.playerAhead = false;
    driver.xPosition = 1.f;
    driver.xOnce = true;
    ride.sim().frames(1);
    EXPECT_FLOAT_EQ(driver.xPosition, driver.extendedxPosition);
    // Not alongside: its own lane.
    put(ride, rival, -1.f, 4.f);
    driver.xPosition = 2.f;
    ride.sim().frames(1);
    EXPECT_FLOAT_EQ(driver.xPosition, driver.intendedxPosition);
}

struct DodgeCase {
    const char* what;
    int level;
    const char* tag;   // what stands ahead of the rival
    float offset;      // rival x minus the obstacle's x
    float obstacleX;
    bool dodges;
    float target;      // where it heads, when it dodges
    bool dropsBack;    // no room: it falls back five instead
};

void PrintTo(const DodgeCase& c, std::ostream* out) { *out << c.what; }

class Dodging : public ::testing::TestWithParam<DodgeCase> {};

// The nearest obstacle of the level's kind ahead decides the dodge; the room on the far side is
// worked out in single precision.
TEST_P(Dodging, PassesTheLevelsObstaclesOnTheFreeSide) {
    const DodgeCase& c = GetParam();
    Fight ride({{"levels", c.level}});
    ride.untilIntroEnds();
    ride.park(ride.leftRival());
    engine::Object& rival = ride.rightRival();
    newLevelHarley& driver = Fight::driver(rival);
    // Alongside the player, far across from it, and not stepping toward it just now.
    const float rivalX = c.obstacleX + c.offset;
    ride.steering().z_position = rivalX > 2.8f ? 1.5f : 4.2f;
    ride.sim().frames(30);
    holdStill();
    put(ride, rival, rivalX - ride.x(), 0.f);
    driver.avoidCar = false;
    driver.xOnce = false;
    driver.xPosition = rivalX;
    obstacle(c.tag, c.obstacleX, rival.transform().position().z + 8.f);
    const float z = rival.transform().position().z;
    ride.sim().frames(1);
    EXPECT_EQ(driver.avoidCar, c.dodges);
    if (c.dodges && !c.dropsBack) {
        EXPECT_FLOAT_EQ(driver.xPosition, c.target);
    }
    if (c.dropsBack) {
        EXPECT_LT(rival.transform().position().z, z - 4.f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    ByLevel, Dodging,
    ::testing::Values(DodgeCase{"a hurdle, right of it", 1, "newLevelHurdle", 0.2f, 3.f, true, 3.5f, false},
                      DodgeCase{"a hurdle, left of it", 1, "newLevelHurdle", -0.2f, 3.f, true, 2.5f, false},
                      DodgeCase{"a hurdle too far aside", 1, "newLevelHurdle", 0.7f, 3.f, false, 0.f, false},
                      DodgeCase{"near the right edge", 1, "newLevelHurdle", 0.2f, 4.1f, true, 4.5f, false},
                      DodgeCase{"at the right edge", 1, "newLevelHurdle", 0.2f, 4.5f, true, 0.f, true},
                      DodgeCase{"beyond the right edge", 1, "newLevelHurdle", 0.2f, 4.6f, true, 0.f, true},
                      DodgeCase{"near the left edge", 1, "newLevelHurdle", -0.2f, 1.5f, true, 1.1f, false},
                      DodgeCase{"no steering on level 6", 6, "newLevelHurdle", 0.2f, 3.f, false, 0.f, false},
                      DodgeCase{"mines matter on level 11", 11, "smallMine", 0.2f, 3.f, true, 3.5f, false},
                      DodgeCase{"only mines matter on level 12", 12, "newLevelHurdle", 0.2f, 3.f, false, 0.f, false},
                      DodgeCase{"the big mines on level 12", 12, "Mine", 0.2f, 3.f, true, 3.5f, false}));

// On the ramp level a following rival steers a little toward the ramp ahead.
TEST(RivalDriving, OnTheRampLevelItSteersTowardTheRampAhead) {
    Fight ride({{"levels", 5}});
    ride.untilIntroEnds();
    ride.park(ride.leftRival());
    engine::Object& rival = ride.rightRival();
    newLevelHarley& driver = Fight::driver(rival);
    ride.steering().z_position = 1.5f;
    ride.sim().frames(30);
    holdStill();
    put(ride, rival, 4.f - ride.x(), 0.f);
    driver.avoidCar = false;
    driver.xOnce = false;
    driver.xPosition = 4.f;
    obstacle("rampStart", 3.f, rival.transform().position().z + 8.f, true);
    ride.sim().frames(1);
    EXPECT_TRUE(driver.avoidCar);
    EXPECT_FLOAT_EQ(driver.xPosition, 3.85f);
}

struct ContactCase {
    const char* what;
    int level;
    const char* tag;
    bool trigger;
    bool inRange;
    bool crashes;
    bool full;       // stopped, and not put behind the player later
    float movedOn;   // how far ahead the contact put it
};

void PrintTo(const ContactCase& c, std::ostream* out) { *out << c.what; }

class Contacts : public ::testing::TestWithParam<ContactCase> {};

TEST_P(Contacts, CrashOrPassByLevelAndRange) {
    const ContactCase& c = GetParam();
    Fight ride({{"levels", c.level}});
    ride.untilIntroEnds();
    ride.park(ride.leftRival());
    engine::Object& rival = ride.rightRival();
    newLevelHarley& driver = Fight::driver(rival);
    ride.steering().z_position = 1.5f;
    ride.sim().frames(30);
    const float dz = c.inRange ? 0.f : 10.f;
    put(ride, rival, 4.2f - ride.x(), dz);
    obstacle(c.tag, 4.2f, rival.transform().position().z + 0.8f, c.trigger);
    const float before = rival.transform().position().z - ride.z();
    ride.sim().frames(1);
    EXPECT_EQ(driver.itselfCrashed, c.crashes) << c.what;
    EXPECT_EQ(Fight::clips(rival).isPlaying("crash"), c.crashes) << c.what;
    // A crash puts the rival behind the player later, unless it was a full one.
    EXPECT_EQ(driver.isInvoking("resetPosition"), c.crashes && !c.full) << c.what;
    if (c.full) {
        EXPECT_EQ(body(rival).velocity(), glm::vec3(0.f)) << c.what;
    } else {
        EXPECT_NEAR(rival.transform().position().z - ride.z() - before, c.movedOn, 0.8f) << c.what;
    }
}

INSTANTIATE_TEST_SUITE_P(
    ByLevel, Contacts,
    ::testing::Values(ContactCase{"a car anywhere", 1, "car", false, false, true, false, 3.f},
                      ContactCase{"a car out of range on level 9: both checks", 9, "car", false, false, true, false, 6.f},
                      ContactCase{"a hurdle in range", 9, "newLevelHurdle", false, true, true, true, 0.f},
                      ContactCase{"a hurdle out of range", 2, "newLevelHurdle", false, false, false, false, 3.f},
                      ContactCase{"a junction car only where it counts", 2, "chowkCar", false, true, false, false, 0.f},
                      ContactCase{"a junction car in range on level 8", 8, "chowkCar", false, true, true, true, 0.f},
                      ContactCase{"a barrel trigger on level 1", 1, "barrel", true, true, false, false, 0.f},
                      ContactCase{"a barrel trigger in range on level 5", 5, "barrel", true, true, true, true, 0.f},
                      ContactCase{"a mine off its levels", 3, "Mine", false, true, false, false, 0.f}));

// A mine in range on the mine levels blows up: its parent shows the wreck, the rival plays the
// blast and crashes. A mine without a wreck to show is reported.
TEST(RivalDriving, AMineOnItsLevelBlowsUpUnderTheRival) {
    for (const bool withWreck : {true, false}) {
        Fight ride({{"levels", 11}});
        ride.untilIntroEnds();
        ride.park(ride.leftRival());
        engine::Object& rival = ride.rightRival();
        ride.steering().z_position = 1.5f;
        ride.sim().frames(30);
        put(ride, rival, 4.2f - ride.x(), 0.f);
        auto holder = engine::Object::create("test mine");
        engine::Object& wreck = holder->createChild("wreck");
        wreck.setActive(false);
        engine::Object& mine = engine::spawn(std::move(holder));
        engine::Object& model = obstacle("smallMine", 4.2f, rival.transform().position().z + 0.8f);
        if (withWreck) model.transform().setParent(&mine.transform());
        ride.sim().frames(1);
        EXPECT_TRUE(Fight::driver(rival).itselfCrashed);
        EXPECT_FALSE(Fight::driver(rival).resetOnce);
        EXPECT_EQ(engine::AudioSystem::get().count("explosion"), 1);
        if (withWreck) {
            EXPECT_TRUE(wreck.activeSelf());
            EXPECT_FALSE(model.activeSelf());
        } else {
            EXPECT_TRUE(ride.sim().logged("has no wreck to show"));
        }
    }
}

TEST(RivalDriving, ARampStartFreesItsPitchForASecond) {
    Fight ride;
    ride.untilIntroEnds();
    ride.park(ride.leftRival());
    engine::Object& rival = ride.rightRival();
    ride.steering().z_position = 1.5f;
    ride.sim().frames(30);
    put(ride, rival, 4.2f - ride.x(), 0.f);
    obstacle("rampStart", 4.2f, rival.transform().position().z + 0.5f, true);
    ride.sim().frames(1);
    using C = engine::Rigidbody::Constraints;
    EXPECT_EQ(body(rival).constraints(), C::FreezePositionX | C::FreezeRotationY | C::FreezeRotationZ);
    ride.sim().seconds(1.05f);
    EXPECT_EQ(body(rival).constraints(), C::FreezePositionX | C::FreezeRotation);
}

// After its own crash a rival rides on 0.5 s later, 1.5 ahead and fast, in its next costume; the
// crash also puts it behind the player later (4 s, or 0.5 s on level 6), standing.
TEST(RivalDriving, ACrashedRivalRidesOnThenIsPutBehindThePlayer) {
    const std::pair<int, float> cases[] = {{1, 4.f}, {6, 0.5f}};
    for (const auto& [level, resetAfter] : cases) {
        Fight ride({{"levels", level}});
        ride.untilIntroEnds();
        ride.park(ride.leftRival());
        engine::Object& rival = ride.rightRival();
        newLevelHarley& driver = Fight::driver(rival);
        ride.steering().z_position = 1.5f;
        ride.sim().frames(30);
        put(ride, rival, 4.2f - ride.x(), 10.f);
        obstacle("car", 4.2f, rival.transform().position().z + 0.8f);
        ride.sim().frames(1);
        ASSERT_TRUE(driver.itselfCrashed);
        const float crashed = engine::Time::time();
        const int costume = driver.bikerCostume;
        if (level == 1) {
            const float zBefore = rival.transform().position().z;
            ASSERT_TRUE(ride.sim().runUntil([&] { return !driver.itselfCrashed; }, 1.f));
            EXPECT_NEAR(engine::Time::time() - crashed, 0.5f, 0.02f);
            EXPECT_TRUE(Fight::clips(rival).isPlaying("drive-loop"));
            EXPECT_GT(rival.transform().position().z - zBefore, 1.4f);
            EXPECT_FLOAT_EQ(driver.xPosition, driver.extendedxPosition);
            EXPECT_EQ(driver.bikerCostume, (costume + 1) % 5);
        }
        const float behind = 100.f - static_cast<float>(level / 2);
        ASSERT_TRUE(ride.sim().runUntil([&] { return rival.transform().position().z < ride.z() - behind + 1.f; }, 5.f));
        EXPECT_NEAR(engine::Time::time() - crashed, resetAfter, 0.02f) << level;
        EXPECT_NEAR(ride.z() - rival.transform().position().z, behind, 0.5f) << level;
        EXPECT_FLOAT_EQ(rival.transform().position().x, driver.extendedxPosition);
        EXPECT_EQ(wheel(rival).brakeTorque(), 1000.f);
    }
}

// A skip of the player's crash puts both rivals behind it at once.
TEST(RivalDriving, ASkipPutsTheRivalsBehindAtOnce) {
    Fight ride;
    ride.untilIntroEnds();
    ride.rider().skipClicked = true;
    ride.sim().frames(1);
    for (engine::Object* rival : {&ride.leftRival(), &ride.rightRival()})
        EXPECT_NEAR(ride.z() - rival->transform().position().z, 100.f, 1.f) << rival->name();
}

// A rival whose model has no meshes of its bike number keeps its looks; its costumes go on
// counting at every reset.
TEST(RivalDriving, ABikeNumberWithoutMeshesKeepsItsLooksButCountsCostumes) {
    Fight ride;
    ride.untilIntroEnds();
    engine::Object& rival = ride.leftRival();
    newLevelHarley& driver = Fight::driver(rival);
    const std::string rider = look(rival, "biker_fat-01")->name;
    driver.oppoBikeID = 2;
    const int costume = driver.bikeCostume;
    driver.resetPosition();
    EXPECT_EQ(look(rival, "biker_fat-01")->name, rider);
    EXPECT_EQ(driver.bikeCostume, (costume + 1) % 5);
}

// The player counts as on a side beyond 0.35 of the rival's own frame; a rival on the wrong side
// of a following player drops back onto its home edge.
TEST(RivalDriving, TheSideDetectorTellsWhereThePlayerRides) {
    struct Case {
        float dx;  // player x minus rival x
        bool left, right, ahead, kickLeft;
    };
    const Case cases[] = {{-0.5f, true, false, false, false}, {0.5f, false, true, false, true},
                          {0.349f, false, false, true, true}, {-0.349f, false, false, true, true},
                          {-0.351f, true, false, false, false}};
    for (const Case& c : cases) {
        Fight ride;
        ride.untilIntroEnds();
        engine::Object& rival = ride.rightRival();
        ride.park(ride.leftRival());
        Fight::kick(rival).left = true;
        ride.hold(rival, -c.dx, 0.f);
        ride.frames(1);
        newLevelHarley& driver = Fight::driver(rival);
        EXPECT_EQ(driver.playerLeftSide, c.left) << c.dx;
        EXPECT_EQ(driver.playerRightSide, c.right) << c.dx;
        EXPECT_EQ(driver.playerAhead, c.ahead) << c.dx;
        EXPECT_EQ(Fight::kick(rival).left, c.kickLeft) << c.dx;
    }
    Fight ride;
    ride.untilIntroEnds();
    engine::Object& rival = ride.leftRival();
    put(ride, rival, 0.6f, 0.f);  // right of the player: the right rival's side
    const float z = rival.transform().position().z;
    ride.sim().frames(1);
    EXPECT_FLOAT_EQ(rival.transform().position().x, 0.95f);
    EXPECT_NEAR(rival.transform().position().z, z - 5.f + 0.7f, 0.8f);
}

}  // namespace
