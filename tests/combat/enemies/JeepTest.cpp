// The rocket jeep of real levels 7 and 8: where it starts, how it comes back and escorts the bike,
// what gun hits do to it, its launcher's schedule and pause, and its rockets.
#include <gtest/gtest.h>

#include <cmath>

#include "combat/enemies/Rocketshoot.h"
#include "combat/enemies/jeepControl.h"
#include "combat/projectiles/RocketDestroy.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/media/AudioSystem.h"
#include "engine/media/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "ride/bike/heavyBikeTurnControls.h"
#include "ride/bike/heavyBikeTurns.h"
#include "ride/level/playerHealthBar.h"
#include "tests/combat/enemies/EnemyKit.h"

namespace {
using enemykit::EnemyRide;

// Both accessors dereference the lookup unchecked, and it gives null on levels without a jeep. Use
// them only while a ride on level 7 or 8 is alive.
jeepControl& jeepOf() { return *EnemyRide::one<jeepControl>(); }
Rocketshoot& launcherOf() { return *EnemyRide::one<Rocketshoot>(); }
// Gives the name of the texture now on the health bar, or an empty string when there is no
// renderer or no texture. It reads the shared material, so looking at the bar doesn't change it.
std::string barTexture(const jeepControl& jeep) {
    const auto* renderer = jeep.healthBar->getComponent<engine::Renderer>();
    const auto* texture = renderer ? renderer->sharedMaterial()->mainTexture() : nullptr;
    return texture ? texture->name : "";
}

TEST(Jeep, OnlyTheJeepLevelsHaveAJeepStarting205AheadAtFullHealthWithItsShieldPickup) {
    for (const int level : {7, 8}) {
        EnemyRide ride(level);
        jeepControl& jeep = jeepOf();
        EXPECT_TRUE(jeep.object().activeInHierarchy()) << level;
        EXPECT_FLOAT_EQ(jeep.transform().position().z - ride.z(), jeepControl::kStartAhead) << level;
        EXPECT_EQ(jeep.health, 10);
        EXPECT_TRUE(jeepControl::towardPlayer);
        EXPECT_EQ(barTexture(jeep), jeep.new13.name);
        EXPECT_TRUE(jeep.shieldPickup && jeep.shieldPickup->activeInHierarchy());
        // The finish must hold this very jeep and not merely some jeep; on the levels below, its
        // reference must be empty.
        EXPECT_TRUE(ride.finish().jeep.is(&jeep)) << "the finish reads this jeep";
    }
    for (const int level : {3, 6, 15}) {
        EnemyRide ride(level);
        EXPECT_EQ(EnemyRide::one<jeepControl>(), nullptr) << level;
        EXPECT_EQ(EnemyRide::one<Rocketshoot>(), nullptr) << level;
        EXPECT_FALSE(ride.finish().jeep) << level;
    }
}

TEST(Jeep, ComesBack40PhysicsStepsAFrameUntil20AheadThenEscortsDriftingSideToSideEachSecond) {
    EnemyRide ride(7);
    jeepControl& jeep = jeepOf();
    ride.untilRunning();
    float before = jeep.transform().position().z;
    int approachFrames = 0;
    // The limit of 600 frames, ten seconds, keeps a jeep that never arrives from hanging the test.
    // The assertion after the loop then reports it.
    while (jeepControl::towardPlayer && approachFrames < 600) {
        ride.sim().frames(1);
        const float now = jeep.transform().position().z;
        // The frame on which the jeep arrives is left out, since on that frame it switches to
        // escorting and need not move by a full approach step.
        if (jeepControl::towardPlayer) {
            EXPECT_NEAR(before - now, 40.f * engine::Time::fixedDeltaTime(), 1e-3f);
        }
        before = now;
        ++approachFrames;
    }
    ASSERT_FALSE(jeepControl::towardPlayer);
    EXPECT_LE(jeep.transform().position().z - ride.z(), jeepControl::kEscortAhead + 0.01f);
    // The first draw, a second in, goes toward -x; the next toward +x.
    std::vector<float> draws;
    float last = jeep.val;
    for (int frame = 0; frame < 60 * 4; ++frame) {
        ride.sim().frames(1);
        // The fixed distance is checked only while the rider is up. A crash or death during these
        // four seconds would disturb the bike's position without saying anything about the jeep.
        if (!heavyBikeTurns::isdead && !ride.rider().crash) {
            EXPECT_NEAR(jeep.transform().position().z - ride.z(), jeepControl::kEscortAhead, 1e-3f);
        }
        const float x = jeep.transform().position().x;
        EXPECT_GE(x, 1.2f - 0.01f);
        EXPECT_LE(x, 4.25f + 0.01f);
        // A draw is noticed by `val` changing, and `last` is updated in the same expression so
        // that each value is stored once. With one draw a second, four seconds give the three or
        // more needed below.
        if (jeep.val != last) draws.push_back(last = jeep.val);
    }
    ASSERT_GE(draws.size(), 3u);
    EXPECT_LE(draws[0], 0.f);
    EXPECT_GE(draws[0], -0.1f);
    for (std::size_t i = 1; i < draws.size(); ++i)
        EXPECT_NE(draws[i] < 0.f, draws[i - 1] < 0.f) << "the drift changes side every draw";
}

// Health is what remains of 10 after one hit: pistol and shotgun take 1, riffle 2, missile 3, and
// any other name nothing. The spelling "riffle" must stay, as it is the name the jeep is tested
// with.
struct HitCase {
    const char* gun;
    int health;
    const char* bar;  // which texture field; "" leaves it
};

TEST(Jeep, EachGunFamilyTakesItsHealthAndTheBarFollowsAnyOtherNameOnlySoundsAndShows) {
    const HitCase cases[] = {{"pistol", 9, "new13"}, {"shotgun", 9, "new13"}, {"riffle", 8, "new13"},
                             {"missile", 7, "new9"}, {"", 10, ""},            {"laser", 10, ""}};
    for (const HitCase& c : cases) {
        EnemyRide ride(8);
        jeepControl& jeep = jeepOf();
        ride.sim().frames(1);
        // The bar is first set to the texture of an almost dead jeep. At full health it already
        // shows `new13`, so without this a pistol hit that never touched the bar would pass, and
        // an unknown gun that wrongly redrew it could go unseen.
        jeep.healthBar->getComponent<engine::Renderer>()->material().setMainTexture(jeep.new0);
        jeepControl::gunName = c.gun;
        // Sounds and effects are counted just before the shot and compared as differences, so
        // whatever the ride made earlier doesn't matter.
        const int sounds = engine::AudioSystem::get().count("jeepHit");
        const auto effects = engine::findObjectsOfType<engine::ParticleSystem>().size();
        EXPECT_FALSE(jeep.onFire()) << c.gun;
        EXPECT_EQ(jeep.health, c.health) << c.gun;
        const std::string bar = std::string(c.bar) == "new13" ? jeep.new13.name : std::string(c.bar) == "new9" ? jeep.new9.name : jeep.new0.name;
        EXPECT_EQ(barTexture(jeep), bar) << c.gun;
        EXPECT_EQ(engine::AudioSystem::get().count("jeepHit"), sounds + 1) << c.gun;
        EXPECT_EQ(engine::findObjectsOfType<engine::ParticleSystem>().size(), effects + 1) << c.gun << ": the hit effect";
    }
}

TEST(Jeep, MissilesBringItDownThroughEveryBarStateAndTheWreckTakesItsPlaceWithTheFinishJustPast) {
    EnemyRide ride(8);
    jeepControl& jeep = jeepOf();
    ride.sim().frames(1);
    jeepControl::gunName = "missile";
    // Each missile takes 3, so health runs 10, 7, 4, 1 and the bar shows a different texture at
    // each stop. The fourth hit brings it to -2, the first value here at which `onFire` returns
    // true.
    const std::pair<int, std::string> steps[] = {{7, jeep.new9.name}, {4, jeep.new1.name}, {1, jeep.new0.name}};
    for (const auto& [health, bar] : steps) {
        EXPECT_FALSE(jeep.onFire());
        EXPECT_EQ(jeep.health, health);
        EXPECT_EQ(barTexture(jeep), bar);
    }
    // Read before the last hit, because that hit moves the finish to 10 m past this point.
    const float z = jeep.transform().position().z;
    EXPECT_TRUE(jeep.onFire());
    EXPECT_EQ(jeep.health, -2);
    EXPECT_FALSE(jeep.object().activeSelf());
    ASSERT_TRUE(jeep.explodedJeep);
    EXPECT_TRUE(jeep.explodedJeep->activeInHierarchy());
    EXPECT_EQ(jeep.explodedJeep->parent(), nullptr) << "the wreck stays where the jeep blew up";
    EXPECT_EQ(jeep.levelClear->transform().position(), glm::vec3(2.85f, -0.075f, z + 10.f));
    EXPECT_EQ(engine::AudioSystem::get().count("explosion"), 1);
    // Already destroyed, a hit blows it up again.
    EXPECT_TRUE(jeep.onFire());
    EXPECT_EQ(engine::AudioSystem::get().count("explosion"), 2);
}

TEST(Jeep, DestroyedWithAThousandMetresOrMoreLeftItWritesTheFireStormKey) {
    // The two distances sit on either side of the limit: exactly 1000 m still writes the key, 999
    // m doesn't. The second case also needs its ride to start without the key the first one wrote.
    for (const auto& [left, written] : {std::pair{1000.f, true}, std::pair{999.f, false}}) {
        EnemyRide ride(8);
        jeepControl& jeep = jeepOf();
        ride.sim().frames(1);
        // From 2 a single missile gives 2 - 3 = -1, so the jeep goes down in one hit and passes
        // zero without landing on it.
        jeep.health = 2;
        jeepControl::gunName = "missile";
        // Set after the frame and just before the hit, because a running frame counts the metres
        // left again and would overwrite it.
        playerHealthBar::Remainingdistance = left;
        EXPECT_TRUE(jeep.onFire());
        EXPECT_EQ(jeep.health, -1);
        EXPECT_EQ(barTexture(jeep), jeep.new0.name);
        EXPECT_EQ(ride.sim().store().getString("fireStormDestroyed", ""), written ? "true" : "") << left;
    }
}

// Rocket launch times, each rocket taken out of the way as it appears (so the ride goes on).
std::vector<float> launches(EnemyRide& ride, float untilTime, std::vector<float>* leftAtLaunch = nullptr) {
    // Each rocket is read and destroyed on the frame it is noticed, since only its time is wanted.
    // When `leftAtLaunch` is given it gains one entry per rocket, in step with the returned times;
    // `untilTime` is a moment on the engine clock.
    enemykit::Arrivals<RocketDestroy> rockets;
    while (engine::Time::time() < untilTime) {
        ride.sim().frames(1);
        for (RocketDestroy* rocket : rockets.look()) {
            if (leftAtLaunch) leftAtLaunch->push_back(playerHealthBar::Remainingdistance);
            engine::destroy(rocket->object());
        }
    }
    return rockets.times;
}

TEST(Jeep, TheFirstRocketComes12SecondsInAndThenEveryFewSecondsCloserTogetherNearTheFinish) {
    EnemyRide ride(8);
    std::vector<float> left;
    const std::vector<float> times = launches(ride, 30.f, &left);
    ASSERT_GE(times.size(), 4u);
    // One frame plus a millisecond for rounding. The gaps below get twice this, since both ends of
    // a gap are seen only at whole frames.
    const float frame = 1.f / 60.f + 1e-3f;
    EXPECT_NEAR(times[0], 12.f, frame);
    for (std::size_t i = 1; i < times.size(); ++i) {
        // The gap is chosen at the launch before it, from the metres left then.
        const float gap = left[i - 1] <= 700.f ? 2.f : left[i - 1] <= 1500.f ? 3.f : 5.f;
        EXPECT_NEAR(times[i] - times[i - 1], gap, 2 * frame) << i;
    }
    // Without this the test could pass on a ride that ended early and never came to the shortest
    // gap.
    EXPECT_LT(left.back(), 700.f) << "the ride reached the last 700 m";
}

TEST(Jeep, ARevivalHoldsTheRocketsTenSecondsFromThePendingShotAndTheyResumeASecondLater) {
    EnemyRide ride(8);
    // Stopping at 12.5 s leaves exactly one rocket fired at about 12 s and the next one pending.
    const std::vector<float> first = launches(ride, 12.5f);
    ASSERT_EQ(first.size(), 1u);
    const float gap = Rocketshoot::shootRange;
    launcherOf().revive();
    const std::vector<float> after = launches(ride, first[0] + gap + 12.f);
    ASSERT_FALSE(after.empty());
    // The ten seconds count from when the pending shot was due, not from the call to `revive`, and
    // one more second follows. With a first rocket at 12 s and a gap of 5 s, the shot was due at
    // 17 s and the next rocket comes at 28 s; the ride above runs to 29 s to catch it.
    EXPECT_NEAR(after[0] - (first[0] + gap), 11.f, 2.f / 60.f);
}

TEST(Jeep, ANewLauncherForgetsAPauseAskedForInTheRideBefore) {
    // The flag is static and outlives a ride, so it is raised before the ride is built to stand
    // for one left over. Building the ride must lower it and put `shootRange` back to 5.
    Rocketshoot::jeepRevive = true;
    EnemyRide ride(7);
    EXPECT_FALSE(Rocketshoot::jeepRevive);
    EXPECT_FLOAT_EQ(Rocketshoot::shootRange, 5.f);
    EXPECT_NEAR(launches(ride, 12.5f).at(0), 12.f, 2.f / 60.f);
}

TEST(Jeep, ARocketLeftBehindPays50EvenToACrashedRider) {
    EnemyRide ride(7);
    ride.untilRunning();
    ride.rider().crash = true;
    // These counters are static, so the payment is measured against their values just before the
    // rocket passes.
    const int wallet = heavyBikeTurnControls::score, cash = heavyBikeTurns::opponentCrashedCash, earned = heavyBikeTurns::score;
    engine::Object& rocket = engine::instantiate(*launcherOf().rocket);
    rocket.setActive(true);
    // 0.6 m behind the bike counts as left behind, so the rocket pays and is destroyed within two
    // frames. From then on only the ref `flying` may be asked about it.
    rocket.transform().setPosition({ride.x(), 1.f, ride.z() - 0.6f});
    engine::Ref<engine::Object> flying = &rocket;
    ride.sim().frames(2);
    EXPECT_FALSE(flying);
    EXPECT_EQ(heavyBikeTurnControls::score, wallet + 50);
    EXPECT_EQ(heavyBikeTurns::opponentCrashedCash, cash + 50);
    EXPECT_EQ(heavyBikeTurns::score, earned + 50);
}

TEST(Jeep, ARocketThatReachesTheBikeStopsEveryRocketUntilTheJeepsNextEscortFrameClearsItWithoutDrift) {
    EnemyRide ride(7);
    jeepControl& jeep = jeepOf();
    ride.untilRunning();
    ASSERT_TRUE(ride.sim().runUntil([] { return !jeepControl::towardPlayer; }, 10.f));
    heavyBikeTurns::shieldOn = true;  // the bike's own rule spends the shield
    jeep.setEnabled(false);           // its frames would clear the flag at once
    engine::Object& rocket = engine::instantiate(*launcherOf().rocket);
    rocket.setActive(true);
    // Where it is about to touch the bike's frame.
    rocket.transform().setPosition({ride.x(), 0.75f, ride.z() + 0.5f});
    // Aimed at a point 0.75 m above the bike's origin, the height it starts from, so it flies
    // level into the bike instead of past it.
    rocket.transform().lookAt(ride.bikeObject().transform().position() + glm::vec3(0.f, 0.75f, 0.f));
    engine::Ref<engine::Object> flying = &rocket;
    ASSERT_TRUE(ride.sim().runUntil([] { return RocketDestroy::hit; }, 1.f));
    EXPECT_FALSE(flying) << "the rocket that hit is gone";
    EXPECT_FALSE(heavyBikeTurns::isdead);
    // Another rocket in flight stands still while the flag is up.
    engine::Object& other = engine::instantiate(*launcherOf().rocket);
    other.setActive(true);
    other.transform().setPosition({4.f, 1.f, ride.z() + 15.f});
    // A drift value other than zero makes the checks on x mean something: with zero the jeep would
    // stay put whether or not the frame skipped its drift. The jeep is still disabled, so it can't
    // draw a new value over this one.
    jeep.val = 0.1f;
    const glm::vec3 stood = other.transform().position();
    const float x = jeep.transform().position().x;
    ride.sim().frames(1);
    EXPECT_EQ(other.transform().position(), stood);
    jeep.setEnabled(true);
    // This first frame of the enabled jeep lowers the flag and leaves x alone; the frame after it
    // drifts again. Stepping both at once would hide the difference.
    ride.sim().frames(1);
    EXPECT_FALSE(RocketDestroy::hit);
    EXPECT_FLOAT_EQ(jeep.transform().position().x, x) << "no drift on the frame that cleared it";
    ride.sim().frames(1);
    EXPECT_NE(jeep.transform().position().x, x);
}

}  // namespace
