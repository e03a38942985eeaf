// A rival's hit points and knock-out: points by weapon, the stagger that lets no second hit count,
// the knock-out's count and pay, a pistol at the road's edge, and the way back into the race.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "engine/media/AudioSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Renderer.h"
#include "ride/killrace/TimeRaceInGameController.h"
#include "tests/combat/CombatKit.h"

namespace {

using combatkit::Fight;

struct PointsCase {
    const char* weapon;
    int bat, gun;
    int points;  // 3 or more: knocked out at once
    const char* sound;  // played on the player's rider, or none
};

void PrintTo(const PointsCase& c, std::ostream* out) { *out << c.weapon << " bat " << c.bat << " gun " << c.gun; }

class Points : public ::testing::TestWithParam<PointsCase> {};

TEST_P(Points, FollowTheWeaponAndItsIndex) {
    const PointsCase& c = GetParam();
    Fight ride;
    ride.untilIntroEnds();
    engine::Object& rival = ride.leftRival();
    ride.hold(rival, -1.f);
    engine::AudioSystem::get().clearPlays();
    const bool out = Fight::knockOut(rival).opponentAttacked(c.weapon, c.bat, false, c.gun);
    EXPECT_EQ(out, c.points >= 3);
    EXPECT_EQ(Fight::knockOut(rival).count, c.points >= 3 ? 0 : c.points);
    EXPECT_EQ(endlessmodeGraphics::crashedOpponent, c.points >= 3 ? 1 : 0);
    EXPECT_TRUE(Fight::kick(rival).unstability);
    EXPECT_TRUE(Fight::clips(rival).isPlaying(c.points >= 3 ? "survive" : "unstable"));
    if (c.sound) {
        EXPECT_EQ(engine::AudioSystem::get().count(c.sound), 1) << c.sound;
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryWeapon, Points,
    ::testing::Values(PointsCase{"punch", -1, -1, 1, nullptr}, PointsCase{"kick", -1, -1, 1, nullptr},
                      PointsCase{"fist", -1, -1, 1, nullptr}, PointsCase{"bat", 0, -1, 1, "batHit"},
                      PointsCase{"bat", 3, -1, 1, "batHit"}, PointsCase{"bat", 1, -1, 2, "batHit"},
                      PointsCase{"axe", 2, -1, 2, "axeHit"}, PointsCase{"bat", 4, -1, 2, "batHit"},
                      PointsCase{"bat", 6, -1, 2, "batHit"}, PointsCase{"axe", 5, -1, 3, "axeHit"},
                      PointsCase{"axe", 7, -1, 3, "axeHit"}, PointsCase{"axe", 8, -1, 3, "axeHit"},
                      PointsCase{"Bat", -1, -1, 1, "batHit"}, PointsCase{"pistol", -1, 0, 1, nullptr},
                      PointsCase{"shotgun", -1, 1, 2, nullptr}, PointsCase{"shotgun", -1, 2, 2, nullptr},
                      PointsCase{"shotgun", -1, 7, 3, nullptr}, PointsCase{"riffle", -1, 5, 3, nullptr},
                      PointsCase{"missile", -1, 8, 3, nullptr}));

// A second hit during the stagger scores nothing, however strong; a stick needs three staggers.
TEST(RivalKnockOut, NoPointWhileTheRivalStaggers) {
    Fight ride;
    ride.untilIntroEnds();
    engine::Object& rival = ride.leftRival();
    ride.hold(rival, -1.f);
    newLevelCrashed& knockOut = Fight::knockOut(rival);
    for (int hit = 1; hit <= 3; ++hit) {
        EXPECT_EQ(knockOut.opponentAttacked("bat", 3, false, -1), hit == 3);
        EXPECT_FALSE(knockOut.opponentAttacked("axe", 8, false, -1)) << "staggering";
        EXPECT_EQ(knockOut.count, hit == 3 ? 0 : hit);
        ride.seconds(0.75f);
        EXPECT_FALSE(knockOut.countonce);
        ride.seconds(0.1f);
        if (hit < 3) {
            EXPECT_TRUE(knockOut.countonce);
        }
    }
    EXPECT_EQ(endlessmodeGraphics::crashedOpponent, 1);
}

TEST(RivalKnockOut, TheHealthBarShowsThePointsTaken) {
    Fight ride;
    ride.untilIntroEnds();
    engine::Object& rival = ride.leftRival();
    ride.hold(rival, -1.f);
    newLevelCrashed& knockOut = Fight::knockOut(rival);
    const auto bar = [&] { return knockOut.healthBar->getComponent<engine::Renderer>()->material().mainTexture()->name; };
    EXPECT_EQ(bar(), knockOut.new13.name);
    knockOut.opponentAttacked("punch", -1, false, -1);
    EXPECT_EQ(bar(), knockOut.new9.name);
    ride.seconds(0.9f);
    knockOut.opponentAttacked("punch", -1, false, -1);
    EXPECT_EQ(bar(), knockOut.new1.name);
    // The steering's return of the rivals fills the bars again and forgets the points.
    ride.steering().resetFollowing();
    EXPECT_EQ(knockOut.count, 0);
    EXPECT_EQ(bar(), "healthFull");
    ride.seconds(0.9f);
    knockOut.opponentAttacked("axe", 8, false, -1);
    EXPECT_EQ(bar(), knockOut.new0.name);
}

// A knock-out counts for the ride and for good (clamped at the largest count) and pays 50, or 100
// with a melee trial's double reward.
TEST(RivalKnockOut, AKnockOutIsCountedAndPaid) {
    struct Case {
        bool doubleReward;
        int killedBefore, killedAfter, reward;
    };
    const Case cases[] = {{false, 4, 5, 50}, {true, 0, 1, 100}, {false, INT_MAX, INT_MAX, 50}};
    for (const Case& c : cases) {
        Fight ride(ridekit::plainLevel({{"Killed_Opponent", c.killedBefore}, {"PlayerMoney", 1000}}));
        ride.untilIntroEnds();
        engine::Object& rival = ride.rightRival();
        ride.hold(rival, 1.f);
        const int wallet = heavyBikeTurnControls::score;
        EXPECT_TRUE(Fight::knockOut(rival).opponentAttacked("axe", 8, c.doubleReward, -1));
        EXPECT_EQ(ride.sim().store().getInt("Killed_Opponent", 0), c.killedAfter);
        EXPECT_EQ(endlessmodeGraphics::crashedOpponent, 1);
        EXPECT_EQ(tiltControl::totalOppo, 9);
        EXPECT_EQ(heavyBikeTurnControls::score, wallet + c.reward);
        EXPECT_EQ(heavyBikeTurns::opponentCrashedCash, c.reward);
        EXPECT_EQ(heavyBikeTurns::score, c.reward);
        EXPECT_EQ(engine::AudioSystem::get().count("rivalCrash"), 1);
    }
}

// The kill race hears of a knock-out only while a race runs.
TEST(RivalKnockOut, AKnockOutCountsForARunningKillRace) {
    struct Race : TimeRaceInGameController {
        bool running = false;
        int kills = 0;
        bool IsInTimeRace() override { return running; }
        void IncreaseKill() override { ++kills; }
    };
    for (const bool running : {false, true}) {
        Fight ride;
        ride.untilIntroEnds();
        auto& race = sim::spawnWith<Race>("TimeRace");
        race.running = running;
        ride.hold(ride.leftRival(), -1.f);
        Fight::knockOut(ride.leftRival()).opponentAttacked("axe", 8, false, -1);
        EXPECT_EQ(race.kills, running ? 1 : 0);
    }
}

// A pistol knock-out at the road's edge moves the rival back onto the road, where its driver keeps
// it for the three seconds of the knock-out.
TEST(RivalKnockOut, APistolKnockOutAtTheEdgeMovesTheRivalOntoTheRoad) {
    struct Case {
        bool left;
        float x, movedTo;
    };
    const Case cases[] = {{true, 0.9f, 1.2f}, {false, 4.7f, 4.5f}, {true, 1.5f, 1.5f}};
    for (const Case& c : cases) {
        Fight ride;
        ride.untilIntroEnds();
        engine::Object& rival = c.left ? ride.leftRival() : ride.rightRival();
        newLevelCrashed& knockOut = Fight::knockOut(rival);
        knockOut.count = 2;
        rival.transform().setPosition({c.x, rival.transform().position().y, rival.transform().position().z});
        EXPECT_TRUE(knockOut.opponentAttacked("pistol", -1, false, 0));
        EXPECT_FLOAT_EQ(rival.transform().position().x, c.movedTo);
        newLevelHarley& driver = Fight::driver(rival);
        const bool moved = c.movedTo != c.x;
        EXPECT_EQ(driver.attackedThroughGun, moved);
        if (moved) {
            EXPECT_FLOAT_EQ(driver.extendedxPosition, c.movedTo);
        }
        ride.sim().frames(1);
        if (moved) {
            EXPECT_FLOAT_EQ(driver.xPosition, c.movedTo);
        }
        ride.sim().seconds(3.05f);
        EXPECT_FALSE(driver.attackedThroughGun);
    }
}

TEST(RivalKnockOut, AMissileKnockOutBlowsUpTheRival) {
    Fight ride;
    ride.untilIntroEnds();
    engine::Object& rival = ride.leftRival();
    ride.hold(rival, -1.f);
    EXPECT_TRUE(Fight::knockOut(rival).opponentAttacked("missile", -1, false, 8));
    ride.frames(1);
    bool blast = false;
    for (engine::Object* o : engine::allLiveObjects())
        blast = blast || (o->name() == "opponentExplosion" && o->activeInHierarchy() && !o->parent());
    EXPECT_TRUE(blast);
}

// After a knock-out: 3 s down, hit by nothing; then parked far behind; its driver's own reset a
// second later; then back 5 behind the player, following, with a full health bar (sooner on the
// ramp levels).
TEST(RivalKnockOut, TheKnockOutTimelineBringsTheRivalBackBehind) {
    const std::pair<int, float> cases[] = {{1, 3.f}, {5, 0.5f}};
    for (const auto& [level, parkedFor] : cases) {
        Fight ride({{"levels", level}});
        ride.untilIntroEnds();
        engine::Object& rival = ride.rightRival();
        ride.park(ride.leftRival());
        newLevelCrashed& knockOut = Fight::knockOut(rival);
        newLevelHarley& driver = Fight::driver(rival);
        ASSERT_TRUE(knockOut.opponentAttacked("axe", 8, false, -1));
        const float out = engine::Time::time();
        EXPECT_TRUE(knockOut.IsCrashed());
        EXPECT_TRUE(driver.itselfCrashed);
        ride.sim().seconds(1.f);
        EXPECT_FALSE(knockOut.opponentAttacked("axe", 8, false, -1)) << "down";
        EXPECT_EQ(knockOut.count, 0);
        ASSERT_TRUE(ride.sim().runUntil([&] { return !knockOut.IsCrashed(); }, 3.f));
        EXPECT_NEAR(engine::Time::time() - out, 3.f, 0.02f);
        EXPECT_FALSE(driver.FollowPlayer);
        EXPECT_FALSE(driver.itselfCrashed);
        EXPECT_TRUE(driver.isCrashed);
        EXPECT_FLOAT_EQ(rival.transform().position().x, 4.7f);
        EXPECT_NEAR(ride.z() - rival.transform().position().z, 200.f, 0.5f);
        EXPECT_TRUE(Fight::clips(rival).isPlaying("race"));
        ride.sim().frames(1);
        EXPECT_FLOAT_EQ(rival.transform().position().x, driver.extendedxPosition);
        if (level == 1) {
            // The driver's own reset for a rival down, due 4 s after the knock-out.
            ASSERT_TRUE(ride.sim().runUntil([&] { return ride.z() - rival.transform().position().z < 150.f; }, 2.f));
            EXPECT_NEAR(engine::Time::time() - out, 4.f, 0.02f);
            EXPECT_NEAR(ride.z() - rival.transform().position().z, 100.f, 0.5f);
        }
        ASSERT_TRUE(ride.sim().runUntil([&] { return driver.FollowPlayer; }, 4.f));
        EXPECT_NEAR(engine::Time::time() - out, 3.f + parkedFor, 0.02f) << level;
        EXPECT_FLOAT_EQ(rival.transform().position().x, 1.f);
        EXPECT_NEAR(ride.z() - rival.transform().position().z, 5.f, 0.5f);
        knockOut.opponentAttacked("punch", -1, false, -1);
        EXPECT_EQ(knockOut.count, 1) << "back in the race";
        EXPECT_EQ(knockOut.healthBar->getComponent<engine::Renderer>()->material().mainTexture()->name, knockOut.new9.name);
    }
}

// What a "PlayerAttack" collider that enters a rival counts for: a hit while the combat
// controller on its root attacks, or while the rider punches or kicks; one whose root has no
// combat controller counts only with the rider.
TEST(RivalKnockOut, APlayerAttackColliderCountsWhileThePlayerAttacks) {
    struct Case {
        const char* what;
        bool onTheBike, swinging, punching, counts;
    };
    const Case cases[] = {
        {"the bike's, swinging", true, true, false, true},
        {"the bike's, idle", true, false, false, false},
        {"a loose one, the rider punching", false, false, true, true},
        {"a loose one, swinging", false, true, false, false},
    };
    for (const Case& c : cases) {
        Fight ride;
        ride.untilIntroEnds();
        engine::Object& rival = ride.rightRival();
        ride.park(ride.leftRival());
        ride.hold(rival, 2.f);
        auto fist = engine::Object::create("fist");
        fist->setTag("PlayerAttack");
        fist->addComponent<engine::BoxCollider>().setTrigger(true);
        engine::Object& attack = c.onTheBike ? ride.bikeObject().addChild(std::move(fist)) : engine::spawn(std::move(fist));
        attack.transform().setPosition(ride.bikeObject().transform().position() + glm::vec3(1.f, 1.1f, 0.f));
        if (c.swinging) {
            ASSERT_TRUE(ride.sim().tap("Button_AxeRight"));
        }
        if (c.punching) {
            ride.rider().PunchAttack();
            ride.frames(1);
        }
        ride.hold(rival, 1.f);
        if (!c.onTheBike) attack.transform().setPosition(ride.bikeObject().transform().position() + glm::vec3(1.f, 1.1f, 0.f));
        ride.frames(2);
        EXPECT_EQ(Fight::knockOut(rival).count, c.counts ? 1 : 0) << c.what;
    }
}

}  // namespace
