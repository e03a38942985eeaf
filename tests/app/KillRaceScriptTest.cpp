// The kill race through the real binary: an ended race's prize taken in the lobby, and a ride that
// counts its knock-outs into a running race.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "engine/store/KeyValueStore.h"
#include "support/RunnerProcess.h"

namespace {

using Result = sim::ProcessResult;
using KillRaceScript = sim::RunnerProcess;

// The runner's clock starts at 12:00:00; these opponents were last grown when the race ended.
void seedRace(const std::filesystem::path& save, const std::string& finish) {
    // Writes a saved race straight into the store before the runner starts, then plays the lobby
    // or a ride on it. The finish time against the runner's noon clock decides the case: 11:00
    // gives an ended race with a prize to take, 12:30 one still running that collects kills.
    // Results are read back from the store after the runner has exited.
    auto store = engine::KeyValueStore::openFile(save);
    const std::string t = "2025-06-01 11:00:00";
    store->setString("TimeRace_Finish_Time", finish);
    // The four opponents hold 50, 40, 30 and 20; the player's 45 kills fall between the first two,
    // which makes second place.
    store->setString("TimeRace_FakePlayers_Data", "0,50," + t + ",1,40," + t + ",2,30," + t + ",3,20," + t);
    store->setInt("TimeRace_Kills", 45);
    store->save();
}

// The two seconds waited leave 29:58 of the thirty minutes.
TEST_F(KillRaceScript, AnEndedRaceOffersTheSecondPrizeWhichLastsThirtyMinutes) {
    seedRace(data_ / "prefs.sqlite", "2025-06-01 11:00:00");
    const Result r = play(
        "wait 7\n"
        "expect text raceResultText Congratulations! You did very well in Kill Race and you can get your prize now!\n"
        "tap getPrizeBtn\n"
        "expect key TimeRacePrize sniperRifflePurchased\n"
        "expect key HaveFinishedTimeRace 0\n"
        "tap closeResultBtn\n"
        "wait 2\n"
        "expect text remainTimeTxt 29:58\n");
    ASSERT_EQ(r.code, 0) << r.output;
    const Result store = run("store");
    for (const char* key : {"TimeRace_Finish_Time", "TimeRace_FakePlayers_Data", "TimeRace_Kills", "TimeRace_LastUpdateTime"})
        EXPECT_EQ(store.out.find(key), std::string::npos) << key << "\n" << store.out;
    EXPECT_NE(store.out.find("TimeRacePrize string sniperRifflePurchased"), std::string::npos) << store.out;

    // Taking the prize removed the race's keys, so they are seeded again. 1803 seconds is three
    // past the prize's thirty minutes.
    seedRace(data_ / "prefs.sqlite", "2025-06-01 11:00:00");
    const Result again = play(
        "wait 7\n"
        "tap getPrizeBtn\n"
        "wait 1803\n");
    ASSERT_EQ(again.code, 0) << again.output;
    const Result after = run("store");
    EXPECT_EQ(after.out.find("TimeRacePrize"), std::string::npos) << "the badge took the prize away\n" << after.out;
}

TEST_F(KillRaceScript, ARideDuringARaceAddsItsKnockOutsToTheRacesKills) {
    seedRace(data_ / "prefs.sqlite", "2025-06-01 12:30:00");
    const Result r = run("ride --level 1 --combat");
    ASSERT_EQ(r.code, 0) << r.output;
    std::smatch m;
    ASSERT_TRUE(std::regex_search(r.out, m, std::regex(R"(knockouts (\d+))"))) << r.out;
    const int knockouts = std::stoi(m[1]);
    // With no knock-outs the sum below would hold even if the ride added nothing.
    EXPECT_GT(knockouts, 0) << r.out;
    auto store = engine::KeyValueStore::openFile(data_ / "prefs.sqlite");
    EXPECT_EQ(store->getInt("TimeRace_Kills", 0), 45 + knockouts);
    EXPECT_EQ(store->getString("TimeRace_Finish_Time", ""), "2025-06-01 12:30:00") << "still running";
}

}  // namespace
