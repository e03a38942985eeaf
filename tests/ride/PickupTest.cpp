// The road's pickups, coins and magnet in the ride.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "engine/core/SceneManager.h"
#include "framework/startup/bikeSelection.h"
#include "ride/track/boostercollision.h"
#include "ride/track/staminaBarCollision.h"
#include "ride/track/coinManager.h"
#include "ride/track/coinsParentScript.h"
#include "ride/track/magnetScript.h"
#include "tests/ride/RideKit.h"

namespace {

using ridekit::Ride;
using ridekit::Save;

// A ride taken past its intro and cleared of rivals, so that nothing else disturbs the bike while
// the pickups are tested.
struct Road : Ride {
    explicit Road(Save save = ridekit::plainLevel()) : Ride(save) {
        untilIntroEnds();
        ridekit::withoutRivals();
    }
    // Puts `o` on the bike and runs frames until the bike's frame has touched it.
    void touch(engine::Object& o) {
        // The bike keeps riding, so its position is read at each call and not stored by the tests.
        o.transform().setPosition(bikeObject().transform().position() + glm::vec3(0.f, 0.5f, 0.f));
        sim().frames(3);
    }
    // A key that was never saved reads as 0, so before and after can be compared without setting
    // it first.
    int count(const char* key) { return sim().store().getInt(key, 0); }
};

TEST(Pickups, EachKindGrantsByItsNameInOrderAndJumpsAhead) {
    // The name alone decides the grant. The last row contains three kinds at once and gives ammo
    // and a shield but no boost, which pins down the order in which the names are tested.
    const struct {
        const char* name;
        std::map<std::string, int> gains;
    } kinds[] = {{"boost pickup", {{"boosts", 1}}},   {"ammo pickup", {{"ammos", 6}}},
                 {"shield pickup", {{"shields", 1}}}, {"Clock pickup", {{"timers", 1}}},
                 {"life pickup", {{"helmets", 1}}},  {"ammo shield boost pickup", {{"ammos", 6}, {"shields", 1}}}};
    for (const auto& k : kinds) {
        Road road;
        // The combined name does not exist on the road, so that case borrows the ammo pickup and
        // renames it. Building a std::string makes the comparison one of text and not of pointers.
        engine::Object& pickup = *road.sim().find(k.name == std::string("ammo shield boost pickup") ? "ammo pickup" : k.name);
        pickup.setName(k.name);
        // All five counts are recorded, so that a grant to the wrong key is noticed as well as a
        // missing one.
        const std::map<std::string, int> before{{"boosts", road.count("boosts")}, {"ammos", road.count("ammos")},
                                                {"shields", road.count("shields")}, {"timers", road.count("timers")},
                                                {"helmets", road.count("helmets")}};
        road.touch(pickup);
        for (const auto& [key, was] : before) {
            // A key not listed for this kind has to stay unchanged.
            const auto gain = k.gains.find(key);
            EXPECT_EQ(road.count(key.c_str()), was + (gain == k.gains.end() ? 0 : gain->second)) << k.name << " " << key;
        }
        // The bound leaves room below a jump of 2000, because the bike rides on during the frames
        // of the touch.
        EXPECT_GT(pickup.transform().position().z - road.z(), 1900.f) << k.name;
        EXPECT_TRUE(PhycamViews::counter == 1 || PhycamViews::counter == 2);
    }
}

TEST(Pickups, SpacingByLevelAndTheMissilePickupOnlyOnTheCarLevels) {
    // Spacing depends on both level and name: on level 9 a clock comes back after 350 but a life
    // after 400, and a life itself varies between levels 5, 7 and 1.
    EXPECT_EQ(boostercollision::spacing(12, "Clock pickup"), 2000.f);
    EXPECT_EQ(boostercollision::spacing(9, "Clock pickup"), 350.f);
    EXPECT_EQ(boostercollision::spacing(9, "life pickup"), 400.f);
    EXPECT_EQ(boostercollision::spacing(5, "life pickup"), 350.f);
    EXPECT_EQ(boostercollision::spacing(7, "life pickup"), 400.f);
    EXPECT_EQ(boostercollision::spacing(13, "missile pickup"), 350.f);
    EXPECT_EQ(boostercollision::spacing(1, "life pickup"), 2000.f);
    {
        // The inner block ends this ride before the next one is built, so that the two do not
        // exist side by side.
        Road road;
        EXPECT_EQ(road.sim().find("missile pickup"), nullptr) << "hidden on real level 1";
    }
    Road cars(ridekit::plainLevel({{"levels", 13}}));
    engine::Object* missile = cars.sim().find("missile pickup");
    ASSERT_NE(missile, nullptr);
    const float before = cars.count("missile");
    cars.touch(*missile);
    EXPECT_EQ(cars.count("missile"), before + 3);
}

TEST(Pickups, ALifePickupOnLevelFiveComesBack350AheadAndIsTakenAgainAfterTwoSeconds) {
    Road road(ridekit::plainLevel({{"levels", 5}, {"helmets", 1}}));
    engine::Object& life = *road.sim().find("life pickup");
    auto& pickup = *life.getComponent<boostercollision>();
    road.touch(life);
    EXPECT_EQ(road.count("helmets"), 2);
    // The bike moves on between the jump and this check, hence the tolerance of 2.
    EXPECT_NEAR(life.transform().position().z - road.z(), 350.f, 2.f);
    // The flag reads the other way round from what one might expect: true means the pickup can be
    // taken, and false that it has just been taken and is waiting.
    EXPECT_FALSE(pickup.once);
    road.sim().seconds(2.1f);
    EXPECT_TRUE(pickup.once);
}

TEST(Coins, TenCoinsOfAGroupPayTwentyAndTheGroupJumpsAheadWithItsCoinsBack) {
    Road road;
    engine::Object& group = *road.sim().find("coinGroup1");
    // The two scores are static and may carry over from earlier rides, so they are measured as
    // differences. The coin counts below are compared as absolute values and have to start at zero
    // in each ride.
    const int wallet = heavyBikeTurnControls::score, earnings = heavyBikeTurns::score;
    // The coin is the second child of each slot. Ten slots at 2 a coin make the 20 expected below.
    for (const auto& slot : group.children()) road.touch(*slot->children()[1]);
    EXPECT_EQ(heavyBikeTurnControls::score - wallet, 20);
    EXPECT_EQ(heavyBikeTurns::score - earnings, 20);
    EXPECT_EQ(heavyBikeTurns::coins, 10);
    EXPECT_EQ(heavyBikeTurns::coinCash, 20);
    const glm::vec3 at = group.transform().position();
    const glm::vec3 bike = road.bikeObject().transform().position();
    // The bike is put 21 past the group to set off its jump. The group then moves 200 from its own
    // old position, not from the bike's.
    road.bikeObject().transform().setPosition({bike.x, bike.y, at.z + 21.f});
    road.sim().frames(2);
    EXPECT_NEAR(group.transform().position().z, at.z + 200.f, 1e-3f);
    // The new x is not fixed, so only its range is checked.
    EXPECT_GE(group.transform().position().x, 1.6f);
    EXPECT_LE(group.transform().position().x, 4.f);
    for (const auto& slot : group.children()) {
        const engine::Object& coin = *slot->children()[1];
        // touch() had pulled each coin out of its slot, so a local position of zero shows that it
        // was put back.
        EXPECT_EQ(coin.transform().localPosition(), glm::vec3(0.f));
        EXPECT_TRUE(coin.getComponent<coinManager>()->animationOnce);
    }
}

TEST(Magnet, ItPullsCoinsAheadWithinFifteenNeverInAStoppedFrameAndEndsAfterFifteenSeconds) {
    Road road;
    engine::Object& magnet = *road.sim().find("magnet");
    road.touch(magnet);
    ASSERT_TRUE(magnetScript::magnetOn);
    engine::Object& point = *engine::findWithTag("CoinLocation");
    engine::Object& far = *road.sim().find("coinGroup1")->children()[0]->children()[1];
    engine::Object& near = *road.sim().find("coinGroup2")->children()[0]->children()[1];
    // Both positions are read at each call, because the point can move between frames.
    const auto ahead = [&point](const engine::Object& coin) { return coin.transform().position().z - point.transform().position().z; };
    engine::Time::setTimeScale(0.f);
    // At 5 ahead the coin is well within the pull's range, so only the stopped time can keep it in
    // place.
    near.transform().setPosition(point.transform().position() + glm::vec3(0.f, 0.f, 5.f));
    road.sim().frames(2);
    EXPECT_FALSE(std::isnan(near.transform().position().z));
    EXPECT_NEAR(ahead(near), 5.f, 1e-3f) << "a stopped frame moves nothing";
    // Time runs again before the pull is measured. The scale is global and would otherwise stay at
    // zero for later tests too.
    engine::Time::setTimeScale(1.f);
    // Three distances cover three outcomes: 30 is outside the range of 15, 10 is pulled part of
    // the way, and 0.5 is reached within a single frame.
    far.transform().setPosition(point.transform().position() + glm::vec3(0.f, 0.f, 30.f));
    near.transform().setPosition(point.transform().position() + glm::vec3(0.f, 0.f, 0.5f));
    engine::Object& mid = *road.sim().find("coinGroup2")->children()[1]->children()[1];
    mid.transform().setPosition(point.transform().position() + glm::vec3(0.f, 0.f, 10.f));
    const float farBefore = far.transform().position().z;
    const float midBefore = mid.transform().position().z;
    // Exactly one frame runs, because the expected distance below uses the delta time of that
    // frame alone.
    road.sim().frames(1);
    EXPECT_EQ(far.transform().position().z, farBefore) << "beyond the pull";
    // The share 4 x dt x 15 / dz of the way: along z that is 60 x dt, wherever the bike got to.
    EXPECT_NEAR(midBefore - mid.transform().position().z, 60.f * engine::Time::deltaTime(), 1e-3f);
    // A step of 60 x dt is longer than 0.5 in any frame over 1/120 s, so the coin has to stop at
    // the point and not fly past it.
    EXPECT_NEAR(ahead(near), 0.f, 1e-3f) << "onto the point";
    road.sim().frames(2);
    EXPECT_FALSE(near.getComponent<coinManager>()->animationOnce) << "and taken";
    road.sim().seconds(15.1f);
    EXPECT_FALSE(magnetScript::magnetOn);
    // The magnet can be picked up again once its effect has ended.
    EXPECT_TRUE(magnet.getComponent<magnetScript>()->once);
}

TEST(Pickups, OnTheHelicopterLevelsAGrantSetsTheSecondView) {
    Road road(ridekit::plainLevel({{"levels", 16}}));
    // The counter starts at a value that is neither of the two views, so the 2 below can only come
    // from the grant.
    PhycamViews::counter = 5;
    road.touch(*road.sim().find("shield pickup"));
    EXPECT_EQ(PhycamViews::counter, 2);
}

// The older pickup only comes back ahead, spaced by the selected bike.
TEST(OlderPickup, ItComesBackAheadByTheBikesSpacing) {
    // The pairs sample the steps of the spacing, and the last one shows that a number beyond the
    // listed bikes gives 0.
    const std::pair<int, float> spacing[] = {{1, 400.f}, {4, 700.f}, {8, 1000.f}, {9, 1300.f}, {10, 1600.f}, {11, 0.f}};
    for (const auto& [bike, metres] : spacing) EXPECT_EQ(staminaBarCollision::spacing(bike), metres) << bike;
    sim::Sim sim;
    // A bikeCount of 3 produces the 700 that the table lists for 4, so the stored count is one
    // less than the number passed to spacing().
    bikeSelection::bikeCount = 3;
    engine::SceneManager::registerScene("OlderPickupTest", [] {});
    sim.load("OlderPickupTest");
    engine::Object& rider = engine::spawn(engine::Object::create("rider"));
    auto& pickup = sim::spawnWith<staminaBarCollision>("stamina");
    pickup.player = &rider;
    pickup.transform().setPosition({1.f, 0.f, 10.f});
    // The rider is still behind the pickup, which therefore has to stay where it was put.
    sim.frames(2);
    EXPECT_EQ(pickup.transform().position().z, 10.f);
    rider.transform().setPosition({0.f, 0.f, 10.6f});
    sim.frames(1);
    // The jump is 700 from the pickup's own z of 10. Measured from the rider it would end at
    // 710.6.
    EXPECT_NEAR(pickup.transform().position().z, 710.f, 1e-3f);
    EXPECT_NEAR(pickup.transform().position().y, 0.7293835f, 1e-5f);
    const float x = pickup.transform().position().x;
    // One of three fixed positions is chosen, and which one is left open. They can be compared
    // exactly because no arithmetic is expected on them.
    EXPECT_TRUE(x == 6.174322f || x == 2.718078f || x == -0.38569f) << x;
    // The selection is static, so it is put back for the tests that run afterwards.
    bikeSelection::bikeCount = 1;
}

}  // namespace
