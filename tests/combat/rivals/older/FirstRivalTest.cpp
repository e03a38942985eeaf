// The first rival driver, its side detector and its knock-out, on test rivals in the ride: where
// each starts, the wide band it keeps beside the player, and a knock-out's course.
#include <gtest/gtest.h>

#include "combat/rivals/older/level1Crashed.h"
#include "combat/rivals/older/level1Harley.h"
#include "combat/rivals/older/level1PlayerDetection.h"
#include "engine/core/Log.h"
#include "ride/bike/tiltControl.h"
#include "ride/level/endlessmodeGraphics.h"
#include "tests/combat/CombatKit.h"
#include "tests/combat/rivals/older/OlderRiders.h"

namespace {

using combatkit::Fight;

struct FirstRival {
    engine::Object* root;
    level1Harley* driver;
    level1PlayerDetection* sides;
    level1Crashed* knockOut;
    knockOutControl* kick;
    engine::Object* shadow;
};

// The leading rival (`isleft` 0) rides the band's left lane, the waiting one its right lane.
FirstRival firstRival(Fight& ride, int isleft, float dx = 0.f, float dz = 0.f) {
    olderriders::Bike b = olderriders::bike(isleft == 0 ? "firstRivalLeft" : "firstRivalRight",
                                            {ride.x() + dx, 0.05f, ride.z() + dz}, true);
    engine::Object& root = *b.root;
    engine::Object& bar = root.createChild("healthBar");
    bar.addComponent<engine::Renderer>(std::make_shared<engine::Material>("rivalHealthBar"));
    engine::Object& shadow = root.createChild("shadow");
    shadow.setActive(false);
    auto& driver = root.addComponent<level1Harley>();
    driver.com = b.com;
    driver.wheel_r = b.wheel;
    driver.wheel_r_player = ride.bike().wheel_r;
    driver.playerTransform = &ride.bikeObject();
    driver.bike = olderriders::looks("firstPaint");
    driver.biker = olderriders::looks("firstCostume");
    driver.oppoBikeID = isleft;
    driver.isleft = isleft;
    if (isleft != 0) {
        driver.intendedxPosition = 8.5f;
        driver.extendedxPosition = 9.4f;
    }
    auto& sides = root.addComponent<level1PlayerDetection>();
    sides.otherTransform = &ride.bikeObject();
    auto& knockOut = root.addComponent<level1Crashed>();
    knockOut.new13 = {"healthFull", 128, 16};
    knockOut.new9 = {"healthTwoThirds", 128, 16};
    knockOut.new1 = {"healthOneThird", 128, 16};
    knockOut.new0 = {"healthEmpty", 128, 16};
    knockOut.healthBar = &bar;
    knockOut.itself = b.model;
    knockOut.OppobikeNo = isleft;
    knockOut.shadow = &shadow;
    engine::Object& spawned = engine::spawn(std::move(b.root));
    return {&spawned, spawned.getComponent<level1Harley>(), spawned.getComponent<level1PlayerDetection>(),
            spawned.getComponent<level1Crashed>(), spawned.findChild("opponentFatguy")->getComponent<knockOutControl>(),
            spawned.findChild("shadow")};
}

// A ride past its intro with the scene's own rivals out of it.
struct Road : Fight {
    Road() {
        frames(1);
        ridekit::withoutRivals();
        untilIntroEnds();
    }
};

void holdStill() { engine::Time::setTimeScale(0.f); }

const std::string& healthLook(const FirstRival& r) {
    return r.root->findChild("healthBar")->getComponent<engine::Renderer>()->material().mainTexture()->name;
}

// Two seconds in, the leading rival is put fifty ahead and follows; the other two hundred behind,
// where it only keeps the player's pace.
TEST(FirstRival, TwoSecondsInEachRivalIsPlacedByItsSide) {
    for (const int isleft : {0, 1}) {
        Road ride;
        const FirstRival rival = firstRival(ride, isleft, -2.25f);
        const float spawned = engine::Time::time();
        ride.seconds(1.9f);
        EXPECT_FALSE(rival.driver->FollowPlayer) << isleft;
        EXPECT_NEAR(rival.root->transform().position().z - ride.z(), 0.f, 0.5f) << isleft;
        const float ahead = isleft == 0 ? 50.f : -200.f;
        ASSERT_TRUE(ride.until([&] { return std::abs(rival.root->transform().position().z - ride.z() - ahead) < 1.f; }, 0.3f));
        EXPECT_NEAR(engine::Time::time() - spawned, 2.f, 0.05f) << isleft;
        EXPECT_EQ(rival.driver->FollowPlayer, isleft == 0);
        // (the leader already heads a tenth of the way to its re-entry lane)
        EXPECT_NEAR(rival.root->transform().position().x, rival.driver->intendedxPosition, 0.15f) << isleft;
        if (isleft == 0) continue;
        ride.seconds(1.f);
        EXPECT_FALSE(rival.driver->FollowPlayer);
        EXPECT_NEAR(rival.root->transform().position().z - ride.z(), -200.f, 1.f);
    }
}

// Two and a quarter units to a side, in the rival's own frame, is that side; the kick faces it.
TEST(FirstRival, TheDetectorCountsTheBoundAsTheSide) {
    struct Case {
        float px;  // the player across the rival
        bool left, right, ahead;
    };
    const Case cases[] = {{-2.25f, true, false, false}, {-2.24f, false, false, true}, {0.f, false, false, true},
                          {2.24f, false, false, true},  {2.25f, false, true, false}};
    Road ride;
    const FirstRival rival = firstRival(ride, 0);
    rival.driver->setEnabled(false);
    rival.kick->setEnabled(false);
    // A stand-in for the bike at exact places, so that the bound is met exactly.
    engine::Object& mark = engine::spawn(engine::Object::create("playerMark"));
    rival.sides->otherTransform = &mark;
    holdStill();
    for (const Case& c : cases) {
        rival.root->transform().setPosition({1.f, 0.05f, ride.z()});
        mark.transform().setPosition({1.f + c.px, 0.f, ride.z()});
        rival.kick->left = !c.right;
        engine::Log::clear();
        ride.frames(1);
        EXPECT_EQ(rival.driver->playerLeftSide, c.left) << c.px;
        EXPECT_EQ(rival.driver->playerRightSide, c.right) << c.px;
        EXPECT_EQ(rival.driver->playerAhead, c.ahead) << c.px;
        if (!c.ahead) EXPECT_EQ(rival.kick->left, c.right) << c.px;
        else EXPECT_EQ(rival.kick->left, !c.right) << c.px << ": in line leaves the kick";
        char line[64];
        std::snprintf(line, sizeof line, "player across the rival: %.3f", static_cast<double>(c.px));
        EXPECT_TRUE(engine::Log::contains(line)) << c.px;
    }
}

// The player in line with the rival: where each rule sends it (42: the target is left alone).
TEST(FirstRival, InLineWithThePlayerItPullsOutByItsSide) {
    struct Case {
        int isleft;
        float x, px, dz;  // the rival's x, the player's, the player ahead of the rival
        float target;
    };
    const float extended = -4.85f;
    const Case cases[] = {
        {1, 7.f, 7.5f, 0.f, 8.5f},       // the player past 7.25
        {1, 8.f, 7.f, 0.f, 4.75f},        // the rival past 7.75
        {1, 2.f, 3.f, 0.f, 5.25f},        // in the band
        {1, -2.f, -1.f, 0.f, -1.5f},      // the rival off its left side
        {1, 7.75f, 7.f, 0.f, 42.f},       // on a bound: no rule holds
        {0, -1.f, -1.5f, 2.f, extended},  // the player at the band's left edge
        {0, 3.f, 4.f, 2.f, 1.75f},
        {0, 8.f, 7.f, -2.f, 4.75f},       // two behind the rival counts too
        {0, -2.f, -1.f, 2.f, -1.5f},
        {0, 3.f, 4.f, 1.9f, 42.f},        // closer than two along the road
    };
    Road ride;
    const FirstRival rival = firstRival(ride, 0);
    ride.seconds(2.1f);
    rival.sides->setEnabled(false);
    engine::Object& mark = engine::spawn(engine::Object::create("playerMark"));
    rival.driver->playerTransform = &mark;
    holdStill();
    for (const Case& c : cases) {
        level1Harley& d = *rival.driver;
        d.isleft = c.isleft;
        d.FollowPlayer = false;
        d.avoidCar = false;
        d.playerAhead = true;
        d.xPosition = 42.f;
        rival.root->transform().setPosition({c.x, 0.05f, ride.z()});
        mark.transform().setPosition({c.px, 0.f, ride.z() + c.dz});
        ride.frames(1);
        EXPECT_FLOAT_EQ(d.xPosition, c.target) << c.isleft << " " << c.x << " " << c.px;
        EXPECT_NEAR(rival.root->transform().position().x, c.x + (c.target - c.x) * 0.1f, 1e-4f);
    }
}

// Alongside, side steps of the wide band, each closing the gate for its time; out of the window
// the rival heads for its re-entry lane.
TEST(FirstRival, AlongsideItStepsTowardThePlayerOnTheWideBand) {
    struct Case {
        const char* what;
        bool playerRight;
        float x, e, ahead;  // the rival's x, the player's x beyond it, the rival ahead of the player
        float target;       // from the rival's x (the re-entry lane itself out of the window)
        float reopen;       // seconds the gate stays closed (0: not closed)
    };
    const float extended = -4.85f;
    const Case cases[] = {
        {"right, four out", true, 0.f, 4.f, 1.f, 2.f, 1.5f},
        {"right, three out", true, 0.f, 3.f, 1.f, 1.f, 1.f},
        {"right, close", true, 0.f, 2.2f, 1.f, 0.25f, 1.f},
        {"right, in the gap", true, 0.f, 2.8f, 1.f, 0.f, 0.f},
        {"left, three out", false, 4.f, -3.5f, 1.f, -1.f, 1.f},
        {"left, close", false, 4.f, -2.5f, 1.f, -0.25f, 1.f},
        {"on the far lane", false, 9.f, -2.f, 1.f, -4.f, 2.f},  // to two inside the player
        {"out of the window", true, 0.f, 3.f, 3.5f, extended, 0.f},
    };
    for (const Case& c : cases) {
        Road ride;
        const FirstRival rival = firstRival(ride, 0);
        ride.seconds(2.1f);
        rival.sides->setEnabled(false);
        engine::Object& mark = engine::spawn(engine::Object::create("playerMark"));
        level1Harley& d = *rival.driver;
        d.playerTransform = &mark;
        holdStill();
        d.FollowPlayer = true;
        d.xOnce = true;
        d.avoidCar = false;
        d.playerAhead = false;
        d.playerRightSide = c.playerRight;
        d.playerLeftSide = !c.playerRight;
        d.xPosition = c.x;
        rival.root->transform().setPosition({c.x, 0.05f, ride.z() + c.ahead});
        rival.root->getComponent<engine::Rigidbody>()->setVelocity({0.f, 0.f, 0.f});
        mark.transform().setPosition({c.x + c.e, 0.f, ride.z()});
        ride.frames(1);
        const float expected = c.ahead > 3.f ? c.target : c.x + c.target;
        EXPECT_NEAR(d.xPosition, expected, 1e-4f) << c.what;
        EXPECT_EQ(d.xOnce, c.reopen == 0.f) << c.what;
        if (c.reopen == 0.f) continue;
        engine::Time::setTimeScale(1.f);
        ride.seconds(c.reopen - 0.05f);
        EXPECT_FALSE(d.xOnce) << c.what;
        ride.seconds(0.1f);
        EXPECT_TRUE(d.xOnce) << c.what;
    }
}

// Three counted hits knock it out (a hit while it staggers counts nothing): the ride counts it
// but pays nothing, its shadow shows from 1 s, it is parked 200 behind at 3 s and brought back
// 10 behind, following, 5 s after that.
TEST(FirstRival, ThreeHitsKnockItOutAndItComesBackBehindThePlayer) {
    struct Case {
        int isleft;
        float parkX, returnX;
    };
    for (const Case c : {Case{0, -5.f, -5.f}, Case{1, 9.f, 9.4f}}) {
        Road ride;
        const FirstRival rival = firstRival(ride, c.isleft, c.isleft == 0 ? -2.25f : 2.25f);
        ride.seconds(2.1f);
        const int oppo = tiltControl::totalOppo, crashed = endlessmodeGraphics::crashedOpponent;
        const int cash = heavyBikeTurns::score;
        level1Crashed& k = *rival.knockOut;
        EXPECT_FALSE(k.opponentAttacked());
        EXPECT_FALSE(k.opponentAttacked());
        EXPECT_EQ(k.count, 1);
        EXPECT_EQ(healthLook(rival), "healthTwoThirds");
        EXPECT_TRUE(rival.kick->unstability);
        EXPECT_TRUE(olderriders::clips(*rival.root).isPlaying("unstable"));
        ASSERT_TRUE(ride.until([&] { return k.countonce; }, 1.f));
        EXPECT_FALSE(k.opponentAttacked());
        EXPECT_EQ(healthLook(rival), "healthOneThird");
        ASSERT_TRUE(ride.until([&] { return k.countonce; }, 1.f));
        EXPECT_TRUE(k.opponentAttacked());
        const float down = engine::Time::time();
        EXPECT_EQ(healthLook(rival), "healthEmpty");
        EXPECT_TRUE(k.IsCrashed());
        EXPECT_TRUE(rival.driver->itselfCrashed);
        EXPECT_TRUE(olderriders::clips(*rival.root).isPlaying("survive"));
        EXPECT_EQ(tiltControl::totalOppo, oppo - 1);
        EXPECT_EQ(endlessmodeGraphics::crashedOpponent, crashed + 1);
        EXPECT_EQ(ride.sim().store().getInt("Killed_Opponent", 0), 0);
        EXPECT_EQ(heavyBikeTurns::score, cash);
        ride.until([&] { return k.countonce; }, 1.f);
        EXPECT_FALSE(k.opponentAttacked()) << "a rival that is down takes no hits";
        EXPECT_EQ(tiltControl::totalOppo, oppo - 1);

        EXPECT_FALSE(rival.shadow->activeSelf());
        ASSERT_TRUE(ride.until([&] { return rival.shadow->activeSelf(); }, 1.f));
        EXPECT_NEAR(engine::Time::time() - down, 1.f, 0.03f);
        ASSERT_TRUE(ride.until([&] { return !k.IsCrashed(); }, 2.5f));
        EXPECT_NEAR(engine::Time::time() - down, 3.f, 0.03f);
        EXPECT_FALSE(rival.shadow->activeSelf());
        EXPECT_FALSE(rival.driver->FollowPlayer);
        EXPECT_FALSE(rival.driver->itselfCrashed);
        EXPECT_NEAR(rival.root->transform().position().z - ride.z(), -200.f, 1.f);
        EXPECT_EQ(healthLook(rival), "healthFull");
        const float parkedX = rival.root->transform().position().x;
        EXPECT_TRUE(std::abs(parkedX - c.parkX) < 0.01f || std::abs(parkedX - rival.driver->extendedxPosition) < 0.01f)
            << parkedX;
        ride.frames(1);
        EXPECT_FLOAT_EQ(rival.driver->xPosition, rival.driver->extendedxPosition) << "onto its re-entry lane";
        const float parked = engine::Time::time();
        ASSERT_TRUE(ride.until([&] { return rival.driver->FollowPlayer; }, 5.5f));
        EXPECT_NEAR(engine::Time::time() - parked, 5.f, 0.05f);
        EXPECT_NEAR(rival.root->transform().position().z - ride.z(), -10.f, 0.5f);
        EXPECT_NEAR(rival.root->transform().position().x, c.returnX, 0.6f);
        EXPECT_FALSE(rival.shadow->activeSelf());
    }
}

// Only a car throws it: 3 s later it rides on twenty ahead in the next costume.
TEST(FirstRival, ACarThrowsItAndItRidesOnTwentyAhead) {
    Road ride;
    const FirstRival rival = firstRival(ride, 0, -2.25f, 20.f);
    ride.seconds(2.1f);
    const glm::vec3 at = rival.root->transform().position();
    auto car = engine::Object::create("car");
    car->setTag("car");
    car->transform().setLocalPosition({at.x, 0.f, at.z + 1.f});
    auto& box = car->addComponent<engine::BoxCollider>();
    box.setCenter({0.f, 0.6f, 0.f});
    box.setSize({1.f, 1.2f, 0.5f});
    engine::spawn(std::move(car));
    ASSERT_TRUE(ride.until([&] { return rival.driver->itselfCrashed; }, 0.5f));
    EXPECT_TRUE(olderriders::clips(*rival.root).isPlaying("crash"));
    const float z = rival.root->transform().position().z, crashed = engine::Time::time();
    ASSERT_TRUE(ride.until([&] { return !rival.driver->itselfCrashed; }, 3.5f));
    EXPECT_NEAR(engine::Time::time() - crashed, 3.f, 0.03f);
    EXPECT_TRUE(olderriders::clips(*rival.root).isPlaying("drive-loop"));
    EXPECT_GT(rival.root->transform().position().z - z, 19.f);
    EXPECT_EQ(olderriders::look(*rival.root, "opponentFatguy", "biker_fat-01"), "firstCostume1");
    EXPECT_EQ(rival.driver->bikerCostume, 1);
}

}  // namespace
