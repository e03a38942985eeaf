// The kill race in a ride: the kills it counts, the standings at a level end, the final result
// and the prize badge.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "platform/Platform.h"
#include "ride/RideKit.h"
#include "ride/killrace/RaceKit.h"
#include "ride/killrace/TimeRaceInGameController.h"
#include "services/promotion/PromotionGameManager.h"

namespace {

using racekit::Opponent;
using ridekit::Ride;

// One opponent as the store holds it. The time of its last growth stays text, so a test compares
// exactly what was written, down to the second.
struct Stored {
    int head, kills;
    std::string time;
};

// Reads the flat comma-separated list three fields at a time. An incomplete group at the end is
// dropped: "1,2" yields a head and a count but no time, so the list comes back empty. A missing
// key gives an empty list too, while a head or count that isn't a number makes std::stoi throw.
std::vector<Stored> storedOpponents(engine::KeyValueStore& store) {
    std::vector<Stored> list;
    std::stringstream text(store.getString("TimeRace_FakePlayers_Data", ""));
    std::string head, kills, time;
    while (std::getline(text, head, ',') && std::getline(text, kills, ',') && std::getline(text, time, ','))
        list.push_back({std::stoi(head), std::stoi(kills), time});
    return list;
}

// Instance is dereferenced unchecked, so the tests build their Ride before calling this.
TimeRaceInGameController& race() { return *TimeRaceInGameController::Instance; }

// Pins the date as well as the time, which lets the tests spell out whole stamps such as
// "2025-06-01 12:05:00".
void clockAt(int hour, int minute) { platform::headlessClock().set(*platform::makeLocalTime(2025, 6, 1, hour, minute)); }

// An object that find does not return reads as "(hidden)", so a missing picture fails a comparison
// with a readable text instead of dereferencing null. An object that is found must carry an Image.
std::string sprite(Ride& ride, const std::string& name) {
    engine::Object* o = ride.sim().find(name);
    return o ? o->getComponent<engine::Image>()->sprite() : "(hidden)";
}

TEST(KillRaceRide, AKnockOutCountsForARunningRaceAndStampsItsTime) {
    struct Case {
        const char* name;
        bool race;
        // Empty means the key is absent from the store, which differs from a stored 0.
        std::optional<int> killsBefore;
        int killsAfter;
    };
    const Case cases[] = {{"no race", false, 4, 4}, {"no kills yet", true, std::nullopt, 1}, {"running", true, 4, 5}};
    for (const Case& c : cases) {
        Ride ride;
        if (c.race) racekit::seed(ride.sim().store(), 600.0, racekit::still({9, 8, 7, 6}, 0.0), 0);
        // Cleared after seeding, so that the case without a count really starts with no key.
        ride.sim().store().deleteKey("TimeRace_Kills");
        if (c.killsBefore) ride.sim().store().setInt("TimeRace_Kills", *c.killsBefore);
        // A marker that is no time at all: if it is still there afterwards, nothing was stamped.
        ride.sim().store().setString("TimeRace_LastUpdateTime", "before");
        clockAt(12, 5);
        // The running check is made here, before the call, so without a race IncreaseKill is not
        // reached and both keys keep their values.
        if (race().IsInTimeRace()) race().IncreaseKill();
        EXPECT_EQ(ride.sim().store().getInt("TimeRace_Kills", -1), c.killsAfter) << c.name;
        EXPECT_EQ(ride.sim().store().getString("TimeRace_LastUpdateTime", ""), c.race ? "2025-06-01 12:05:00" : "before")
            << c.name;
    }
}

TEST(KillRaceRide, TenMinutesInTheFourthIsHeldBetweenThirtyTwoAndThirtyFour) {
    struct Case {
        int fourth, held;
        bool restamped;
    };
    // 31 lies below the range and 35 above it, and both end on 32. The bounds 32 and 34
    // themselves, and 33 between them, are left alone.
    for (const Case c : {Case{31, 32, true}, Case{35, 32, true}, Case{33, 33, false}, Case{34, 34, false}, Case{32, 32, false}}) {
        Ride ride;
        clockAt(12, 10);
        // Started ten minutes ago; the opponents were last grown just now, so nothing grows.
        racekit::seed(ride.sim().store(), 20 * 60.0, {{0, 90, 0.0}, {1, 80, 0.0}, {2, 70, 0.0}, {3, c.fourth, -1.0}}, 5);
        ride.canvas().racePanelOpen();
        const auto stored = storedOpponents(ride.sim().store());
        ASSERT_EQ(stored.size(), 4u);
        EXPECT_EQ(stored[3].kills, c.held) << c.fourth;
        // The fourth was seeded one second before the clock's 12:10:00. A stamp still on 12:09:59
        // therefore shows that a count within the range was not rewritten.
        EXPECT_EQ(stored[3].time, c.restamped ? "2025-06-01 12:10:00" : "2025-06-01 12:09:59") << c.fourth;
        EXPECT_TRUE(ride.shown(race().timeRaceLevelFinished));
        ride.canvas().racePanelClose();
        EXPECT_FALSE(ride.shown(race().timeRaceLevelFinished));
    }
}

TEST(KillRaceRide, ALevelEndGrowsTheOpponentsUpToNowSortsAndStoresThemAndPlacesThePlayer) {
    // The growth is random, so the bounds are checked over several seeds.
    for (int seed = 1; seed <= 6; ++seed) {
        Ride ride;
        // Seeded once the ride is built, so random numbers drawn while building it don't shift the
        // ones used for the growth.
        engine::Random::seed(static_cast<std::uint32_t>(seed));
        clockAt(12, 10);
        // Ten minutes since the last growth: 30 to 60 kills each.
        racekit::seed(ride.sim().store(), 20 * 60.0, {{0, 0, -600.0}, {1, 100, -600.0}, {2, 200, -600.0}, {3, 300, -600.0}}, 130);
        ride.canvas().racePanelOpen();
        const auto stored = storedOpponents(ride.sim().store());
        ASSERT_EQ(stored.size(), 4u);
        // The starting counts are 100 apart and growth differs by at most 30, so it can't change
        // the order: head 1 has at least 130 when head 0 has at most 60. Sorting by kills must
        // then turn the seeded order round.
        const int heads[] = {3, 2, 1, 0};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(stored[i].head, heads[i]) << seed;
            // Each opponent started on 100 times its head, so head 2, for example, ends between
            // 230 and 260.
            const int gained = stored[i].kills - 100 * heads[i];
            EXPECT_GE(gained, 30) << seed;
            EXPECT_LE(gained, 60) << seed;
            EXPECT_EQ(stored[i].time, "2025-06-01 12:10:00");
        }
        EXPECT_GE(stored[3].kills, 32) << "the fourth held to ten minutes' pace";
        EXPECT_LE(stored[3].kills, 34);
        // 130 kills: below the opponent that started on 100 and above the one that started on 0.
        EXPECT_EQ(sprite(ride, "levelPlayersHead4"), "HeadSprite" + std::to_string(ride.sim().store().getInt("SelfHeadIndex", 0)));
        EXPECT_TRUE(ride.sim().find("levelYouLabel4"));
        // An opponent's picture number is its stored head plus one, so the leader, head 3, shows
        // HeadSprite4. The player's own index goes into the name unchanged.
        EXPECT_EQ(sprite(ride, "levelPlayersHead1"), "HeadSprite4");
    }
}

TEST(KillRaceRide, OfflineTheStandingsStillGrowButEveryPlaceShowsTheOfflinePicture) {
    Ride ride;
    clockAt(12, 10);
    racekit::seed(ride.sim().store(), 20 * 60.0, racekit::still({50, 40, 30, 20}, -600.0), 45);
    // Set before the panel opens, because the places are filled in at that moment.
    platform::headlessSystemInfo().setReachability(platform::Reachability::None);
    ride.canvas().racePanelOpen();
    EXPECT_TRUE(ride.shown(race().timeRaceLevelFinished));
    // Five places: the four opponents and the player, whose label is missing here as well.
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(sprite(ride, "levelPlayersHead" + std::to_string(i)), "NoInternet") << i;
        EXPECT_FALSE(ride.sim().find("levelYouLabel" + std::to_string(i))) << i;
    }
    // The seeded stamps were ten minutes old, so the new time shows that the opponents were stored
    // again without a connection.
    for (const Stored& o : storedOpponents(ride.sim().store())) EXPECT_EQ(o.time, "2025-06-01 12:10:00");
}

TEST(KillRaceRide, WithoutARunningRaceALevelEndShowsNoStandingsAndABrokenRaceIsForgotten) {
    Ride ride;
    ride.canvas().racePanelOpen();
    EXPECT_FALSE(ride.shown(race().timeRaceLevelFinished));
    racekit::seed(ride.sim().store(), 600.0, {}, 3);
    // Cuts the list short in the middle of an opponent, while the rest of the seeded race stays in
    // place.
    ride.sim().store().setString("TimeRace_FakePlayers_Data", "1,2");
    ride.canvas().racePanelOpen();
    EXPECT_FALSE(ride.shown(race().timeRaceLevelFinished));
    EXPECT_TRUE(racekit::raceGone(ride.sim().store()));
    // With the race's data gone there is no result left to show, even when asked for directly.
    EXPECT_FALSE(race().CheckTimeRaceResult());
}

TEST(KillRaceRide, AfterTheRaceALevelEndShowsTheStandingsAndThenTheFinalResultWithoutTheNinetyNine) {
    for (int seed = 1; seed <= 4; ++seed) {
        Ride ride({{"levels", 2}});
        engine::Random::seed(static_cast<std::uint32_t>(seed));
        // Accepted at once and over a minute ago. The level end's standings hold the fourth to 31
        // minutes' pace, 102; the final result then leaves it there instead of lowering it to 99.
        racekit::seed(ride.sim().store(), -60.0, {{0, 1000, -1860.0}, {1, 1000, -1860.0}, {2, 1000, -1860.0}, {3, 500, -1860.0}},
                      100);
        HighlyPromotionGameInfo game;
        game.highlyGameIconTexture.name = "iconA";
        game.showWeight = 1;
        // Gives the offer chain a game to show, so that the hidden plane below is due to the
        // result and not to an empty list.
        sim::spawnWith<PromotionGameManager>("PromotionGameManager")._highlyPromotionGameList.push_back(game);
        ride.finish().gameOver();
        EXPECT_TRUE(ride.shown(race().timeRaceLevelFinished)) << seed;
        ASSERT_TRUE(ride.shown(race().timeRaceResult)) << seed;
        EXPECT_TRUE(racekit::raceGone(ride.sim().store()));
        // The player has 100 kills: with the fourth on 102 that is fifth place, but with the
        // fourth on 99 it would be the fourth place.
        EXPECT_TRUE(ride.sim().find("resultYouLabel5")) << "the fourth was not lowered to 99, seed " << seed;
        // Fifth place carries the level -2, and all the prize models are on show with it.
        EXPECT_EQ(race().currPrizeLevel, -2);
        for (const auto& model : race().prizeModel) EXPECT_TRUE(ride.shown(model));
        EXPECT_FALSE(ride.shown(ride.canvas()._appPlane)) << "the result ends the offer chain";
        ASSERT_TRUE(ride.sim().tap("closeResultBtn"));
        EXPECT_FALSE(ride.shown(race().timeRaceResult));
        for (const auto& model : race().prizeModel) EXPECT_FALSE(ride.shown(model));
        EXPECT_TRUE(ride.shown(ride.canvas()._appPlane)) << "closing goes on to the promoted game";
    }
}

TEST(KillRaceRide, TheRidesResultHandsOutThePrizeAsTheLobbyDoes) {
    Ride ride({{"levels", 2}});
    // Grown just now, so the level end adds nothing; it lifts the fourth to 31 minutes' pace, 102.
    racekit::seed(ride.sim().store(), -60.0, racekit::still({150, 120, 110, 100}, 0.0), 130);
    ride.finish().gameOver();
    ASSERT_TRUE(ride.shown(race().timeRaceResult));
    // 130 kills fall between 150 and 120, which is second place and gives prize level 1.
    EXPECT_EQ(race().currPrizeLevel, 1);
    ASSERT_TRUE(ride.sim().tap("getPrizeBtn"));
    EXPECT_EQ(ride.sim().store().getString("TimeRacePrize", ""), "sniperRifflePurchased");
    // The prize runs for 30 * 60 = 1800 seconds, stored as an end time and not as a duration.
    EXPECT_EQ(ride.sim().store().getString("TimeRacePrizeFinishTime", ""), racekit::at(30 * 60));
}

// ---------------------------------------------------------------- the prize badge

TEST(KillRaceRide, TheBadgeShowsThePrizeAndItsTimeEverySecondEvenPausedAndTakesItAwayWhenItEnds) {
    Ride ride;
    clockAt(12, 0);
    ride.sim().store().setString("TimeRacePrize", "hybridGunPurchased");
    // Three seconds after the clock's 12:00:00, so the badge is seen both running and ended within
    // a short test.
    ride.sim().store().setString("TimeRacePrizeFinishTime", "2025-06-01 12:00:03");
    ride.sim().realSeconds(1.f);
    EXPECT_TRUE(ride.sim().find("prizeObj"));
    EXPECT_TRUE(ride.sim().find("hybridGunPurchased"));
    EXPECT_FALSE(ride.sim().find("missilePurchased"));
    const std::string shown = *ride.sim().text("remainTimeTxt");
    // Two or one second may be left, depending on when the badge last refreshed. The seconds are
    // written without a leading zero.
    EXPECT_TRUE(shown == "0:2" || shown == "0:1") << shown;
    // Stops game time. The badge must still run out, so its countdown can't depend on scaled time.
    engine::Time::setTimeScale(0.f);
    // With the first second this makes four, past the end at three.
    ride.sim().realSeconds(3.f);
    EXPECT_FALSE(ride.sim().find("prizeObj"));
    EXPECT_FALSE(ride.sim().store().hasKey("TimeRacePrize"));
    EXPECT_FALSE(ride.sim().store().hasKey("TimeRacePrizeFinishTime"));
}

TEST(KillRaceRide, ABadgeWithAnEndThatDoesNotReadBackTakesThePrizeAway) {
    Ride ride;
    ride.sim().store().setString("TimeRacePrize", "missilePurchased");
    // Text that can't be read as a time counts as an end already reached. Both keys go, so the
    // prize can't stay for ever.
    ride.sim().store().setString("TimeRacePrizeFinishTime", "soon");
    ride.sim().realSeconds(1.1f);
    EXPECT_FALSE(ride.sim().find("prizeObj"));
    EXPECT_FALSE(ride.sim().store().hasKey("TimeRacePrize"));
    EXPECT_FALSE(ride.sim().store().hasKey("TimeRacePrizeFinishTime"));
}

}  // namespace
