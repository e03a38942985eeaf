// `bikegame ride`: a level ridden to its end by the autopilot through the real binary, what the
// save holds afterwards, and a ride picked up again by a player's script.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <regex>
#include <string>

#include "engine/store/KeyValueStore.h"
#include "support/RunnerProcess.h"

namespace {

using Result = sim::ProcessResult;
using RideCommand = sim::RunnerProcess;

struct Outcome {
    std::string ending;
    int global = 0, real = 0;
    double distance = 0.0;
    long long coins = 0;
    int knockouts = 0;
    double seconds = 0.0;
    long long frames = 0;
    int shots = 0, hits = 0;
    int jeep = 0, cars = 0, gangsters = 0;
};

// The ride's one line; fails the test when it is not there.
Outcome outcomeOf(const Result& r) {
    static const std::regex line(
        R"((cleared|over|stuck in \S+) level (\d+) real (\d+) distance (\d+\.\d\d) m coins (-?\d+) knockouts (\d+) time (\d+\.\d\d) s frames (\d+) shots (\d+) hits (\d+) jeep (-?\d+) cars (\d+) gangsters (\d+)\n)");
    std::smatch m;
    Outcome o;
    EXPECT_TRUE(std::regex_search(r.out, m, line)) << r.output;
    if (m.empty()) return o;
    o.ending = m[1];
    o.global = std::stoi(m[2]);
    o.real = std::stoi(m[3]);
    o.distance = std::stod(m[4]);
    o.coins = std::stoll(m[5]);
    o.knockouts = std::stoi(m[6]);
    o.seconds = std::stod(m[7]);
    o.frames = std::stoll(m[8]);
    o.shots = std::stoi(m[9]);
    o.hits = std::stoi(m[10]);
    o.jeep = std::stoi(m[11]);
    o.cars = std::stoi(m[12]);
    o.gangsters = std::stoi(m[13]);
    return o;
}

using sim::has;

long long distanceCoins(double metres) { return std::llround(metres / 10.0); }

// What the road's coins paid beyond `base`: never less, two a coin.
void expectCoinsPickedUpOver(long long coins, long long base, const std::string& what = "") {
    EXPECT_GE(coins, base) << what;
    EXPECT_EQ((coins - base) % 2, 0) << what << ": coins pay two each";
}

// Fighting, the first level is cleared with rivals knocked out, each paying 50 on top of the
// distance coins and counted for good.
TEST_F(RideCommand, TheFirstLevelFoughtFromAFreshFolderIsClearedPaidAndUnlocksTheNext) {
    const Result r = run("ride --level 1 --combat");
    ASSERT_EQ(r.code, 0) << r.output;
    const Outcome o = outcomeOf(r);
    EXPECT_EQ(o.ending, "cleared");
    EXPECT_EQ(o.global, 1);
    EXPECT_EQ(o.real, 1);
    EXPECT_GE(o.distance, 601.0);
    EXPECT_GE(o.knockouts, 1);
    expectCoinsPickedUpOver(o.coins, distanceCoins(o.distance) + 50 * o.knockouts);
    EXPECT_GT(o.seconds, 6.0);
    EXPECT_GT(o.frames, 60 * 6);
    const Result store = run("store");
    for (const std::string& kept :
         {std::string("level2Unlocked string true"), std::string("TrackbeachUnlocked int 1"),
          std::string("SelectedTrack string beach"), "PlayerMoney int " + std::to_string(o.coins),
          "Killed_Opponent int " + std::to_string(o.knockouts)})
        EXPECT_TRUE(has(store, kept)) << kept << "\n" << store.output;
    EXPECT_FALSE(has(r, "log error")) << r.output;
}

TEST_F(RideCommand, TheLastLevelOfAllPaysItsBonusAndUnlocksNothingBeyond) {
    // The helicopter's missiles come fast on the last level: it takes the revivals and a gun.
    const Result r = run("ride --level 16 --track canyon --combat --revive --gun 8");
    ASSERT_EQ(r.code, 0) << r.output;
    const Outcome o = outcomeOf(r);
    EXPECT_EQ(o.ending, "cleared");
    EXPECT_EQ(o.global, 96);
    expectCoinsPickedUpOver(o.coins, 35000 + distanceCoins(o.distance) + 50 * o.knockouts);
    const Result store = run("store");
    EXPECT_FALSE(has(store, "level97Unlocked")) << store.output;
    EXPECT_TRUE(has(store, "SelectedTrack string canyon")) << store.output;
}

// The jeep and mission-car levels ask for a gun; reaching the finish with fists and bat fails them.
TEST_F(RideCommand, AnObjectiveLevelReachedWithoutItsObjectiveIsOverAndUnlocksNothing) {
    const std::pair<const char*, const char*> cases[] = {{"8", "level9Unlocked"}, {"13", "level14Unlocked"}};
    for (const auto& [level, next] : cases) {
        std::filesystem::remove_all(data_);
        const Result r = run(std::string("ride --level ") + level + " --combat");
        ASSERT_EQ(r.code, 0) << r.output;
        const Outcome o = outcomeOf(r);
        EXPECT_EQ(o.ending, "over") << level;
        EXPECT_GT(o.distance, 1100.0) << level << ": it reached the finish";
        // Jeep rockets left behind pay 50 each on top, as coins pay two.
        expectCoinsPickedUpOver(o.coins, distanceCoins(o.distance) + 50 * o.knockouts,
                                std::string(level) + ": the distance coins are saved all the same");
        EXPECT_FALSE(has(run("store"), next)) << level;
    }
}

// Left alone the rivals kick the rider off the bike: the revive offer counts its ten seconds down
// and the game is over. Taking the offer spends a helmet; without one the bundle panel opens, and
// closing it ends the game at once, ten seconds of frames sooner.
TEST_F(RideCommand, ADeathEndsAfterTheCountOrRevivesWithAHelmetOrEndsAtOnceWithNone) {
    const auto helmets = [this] { return engine::KeyValueStore::openFile(data_ / "prefs.sqlite")->getInt("helmets", -1); };
    const Result counted = run("ride --level 1");
    ASSERT_EQ(counted.code, 0) << counted.output;
    const Outcome dead = outcomeOf(counted);
    EXPECT_EQ(dead.ending, "over");
    EXPECT_LT(dead.distance, 600.0) << "the finish is further on";
    expectCoinsPickedUpOver(dead.coins, distanceCoins(dead.distance));
    EXPECT_EQ(helmets(), 3) << "the lobby's first three";

    std::filesystem::remove_all(data_);
    const Result revived = run("ride --level 1 --revive");
    ASSERT_EQ(revived.code, 0) << revived.output;
    EXPECT_GT(outcomeOf(revived).distance, dead.distance);
    EXPECT_EQ(helmets(), 2);

    const auto withoutHelmets = [this](const char* args) {
        std::filesystem::remove_all(data_);
        std::filesystem::create_directories(data_);
        {  // the lobby's first visit keeps a count it finds
            auto store = engine::KeyValueStore::openFile(data_ / "prefs.sqlite");
            store->setInt("helmets", 0);
            store->save();
        }
        const Result r = run(args);
        EXPECT_EQ(r.code, 0) << r.output;
        return outcomeOf(r);
    };
    const Outcome waited = withoutHelmets("ride --level 1");
    const Outcome closed = withoutHelmets("ride --level 1 --revive");
    EXPECT_EQ(waited.ending, "over");
    EXPECT_EQ(closed.ending, "over");
    EXPECT_EQ(closed.distance, waited.distance);
    EXPECT_NEAR(static_cast<double>(waited.frames - closed.frames), 600.0, 3.0);
    EXPECT_EQ(helmets(), 0);
}

TEST_F(RideCommand, ARideStillGoingAtItsLimitIsStuck) {
    const Result r = run("ride --level 2 --max-seconds 5");
    EXPECT_EQ(r.code, 1) << r.output;
    const Outcome o = outcomeOf(r);
    EXPECT_EQ(o.ending, "stuck in Idle");
    EXPECT_GE(o.seconds, 5.0);
    EXPECT_LT(o.seconds, 5.1);
}

TEST_F(RideCommand, BadArgumentsSayWhatIsWrongAndTouchNoSave) {
    struct Case {
        const char* args;
        const char* says;
    };
    const Case cases[] = {
        {"ride", "--level is required"},
        {"ride --level 0", "--level: expected the level of a track, 1 to 16"},
        {"ride --level 17", "--level: expected the level of a track, 1 to 16"},
        {"ride --level two", "--level: expected the level of a track, 1 to 16"},
        {"ride --level 3 --track mars", "--track: expected one of beach, city, desert, town, port, canyon"},
        {"ride --level 3 --max-seconds 0", "--max-seconds: expected a number of game seconds above 0, at most 3600"},
        {"ride --level 3 --max-seconds 4000", "--max-seconds"},
        {"ride --level 3 --max-seconds nan", "--max-seconds"},
    };
    for (const Case& c : cases) {
        const Result r = run(c.args);
        EXPECT_EQ(r.code, 2) << c.args << "\n" << r.output;
        EXPECT_TRUE(has(r, c.says)) << c.args << "\n" << r.output;
        EXPECT_FALSE(std::filesystem::exists(data_ / "prefs.sqlite")) << c.args;
    }
}

TEST_F(RideCommand, AfterTheFirstJeepLevelPlayRidesItAgainWithItsMissionShieldAndPauseWindow) {
    ASSERT_EQ(run("ride --level 7").code, 0);
    const Result r = play(
        "wait 6\n"
        "tap Button_DailyClose\n"  // today's reward is still due
        "tap Button_Play\n"
        "tap Button_Play\n"
        "wait 5.3\n"
        "expect scene desert\n"
        "wait 0.2\n"
        "expect text Text_Message Destroy the Jeep with Gun\n"
        "tap Button_Pause\n"  // in the intro sweep: nothing
        "show\n"
        "wait 6\n"
        "tap Button_Pause\n"
        "show\n"
        "tap Button_Pause\n"
        "show\n"
        "tap Button_Pause\n"
        "tap Button_Menu\n"
        "frames 2\n"
        "expect scene Start\n");
    ASSERT_EQ(r.code, 0) << r.output;
    // The three screens, each up to its ride block's last line.
    std::vector<std::string> screens;
    for (std::size_t at = r.out.find("scene: desert"); at != std::string::npos; at = r.out.find("scene: desert", at + 1))
        screens.push_back(r.out.substr(at, r.out.find("hits ", at) - at));
    ASSERT_EQ(screens.size(), 3u) << r.output;
    EXPECT_NE(screens[0].find("button Button_Shield (can press)"), std::string::npos) << screens[0];
    EXPECT_NE(screens[0].find("level state \"Idle\""), std::string::npos) << screens[0];
    EXPECT_EQ(screens[0].find("Button_Resume"), std::string::npos) << screens[0];
    EXPECT_NE(screens[1].find("level state \"Pause\""), std::string::npos) << screens[1];
    EXPECT_NE(screens[1].find("time scale 0,"), std::string::npos) << screens[1];
    EXPECT_NE(screens[1].find("button Button_Resume (can press)"), std::string::npos) << screens[1];
    EXPECT_NE(screens[2].find("level state \"Idle\""), std::string::npos) << screens[2];
    EXPECT_NE(screens[2].find("time scale 1,"), std::string::npos) << screens[2];
    EXPECT_EQ(screens[2].find("Button_Resume"), std::string::npos) << screens[2];
}

}  // namespace

// With a rifle the autopilot fires at the rivals in reach: a miss is always followed by a hit.
TEST_F(RideCommand, ARideWithAGunShootsAtTheRivalsAndNeverMissesTwiceRunning) {
    const Result r = run("ride --level 1 --gun 5");
    ASSERT_EQ(r.code, 0) << r.output;
    const Outcome o = outcomeOf(r);
    EXPECT_GE(o.shots, 1);
    EXPECT_LE(o.shots - o.hits, o.hits + 1);
    EXPECT_TRUE(has(run("store"), "pistolSelect int 5"));
    EXPECT_NE(run("ride --level 1 --gun 9").code, 0) << "no gun 9";
}

// After a pistol ride, a player's tap fires within the clip (the shot leaves at 0.27 s, a second tap
// in the clip does nothing); with the bullets gone the tap offers ammunition and stops the ride
// until the panel is closed. The boost spends a charge at once.
TEST_F(RideCommand, AfterAPistolRideATapFiresWithinItsClipAndAnEmptyGunOffersAmmunition) {
    ASSERT_EQ(run("ride --level 1 --gun 0").code, 0);
    const auto stored = [this](const char* key) { return engine::KeyValueStore::openFile(data_ / "prefs.sqlite")->getInt(key, -1); };
    const int ammos = stored("ammos"), boosts = stored("boosts");
    ASSERT_GT(ammos, 1);
    const std::string intoTheRide =
        "wait 6\n"
        "tap Button_DailyClose\n"
        "tap Button_Play\n"
        "tap Button_Play\n"
        "wait 5.3\n"
        "expect scene desert\n"
        "wait 8\n";
    const Result fired = play(intoTheRide + "tap Button_Fire\n"
                              "wait 0.25\n"
                              "expect key ammos " + std::to_string(ammos) + "\n"
                              "tap Button_Fire\n"
                              "wait 0.05\n"
                              "expect key ammos " + std::to_string(ammos - 1) + "\n"
                              "wait 0.2\n"
                              "expect key ammos " + std::to_string(ammos - 1) + "\n"
                              "tap Button_Boost\n"
                              "expect key boosts " + std::to_string(boosts - 1) + "\n"
                              "tap Button_Boost\n"
                              "expect key boosts " + std::to_string(boosts - 1) + "\n");
    ASSERT_EQ(fired.code, 0) << fired.output;
    EXPECT_EQ(stored("boosts"), boosts - 1) << "saved at once";

    {
        auto store = engine::KeyValueStore::openFile(data_ / "prefs.sqlite");
        store->setInt("ammos", 0);
        store->save();
    }
    const int money = stored("PlayerMoney");
    const Result offered = play(intoTheRide + "tap Button_Fire\n"
                                "expect text totalCoinsText " + std::to_string(money) + "\n"
                                "show\n"
                                "tap Button_CloseAmmo\n"
                                "show\n");
    ASSERT_EQ(offered.code, 0) << offered.output;
    const std::size_t open = offered.out.find("ammoPanel open");
    ASSERT_NE(open, std::string::npos) << offered.out;
    const std::size_t closed = offered.out.find("scene: desert", open);
    ASSERT_NE(closed, std::string::npos);
    const std::string before = offered.out.substr(0, closed), after = offered.out.substr(closed);
    EXPECT_NE(before.find("time scale 0,"), std::string::npos);
    EXPECT_NE(before.find("listener volume 0\n"), std::string::npos);
    EXPECT_NE(after.find("time scale 1,"), std::string::npos);
    EXPECT_EQ(after.find("listener volume 0"), std::string::npos);
    EXPECT_EQ(after.find("ammoPanel open"), std::string::npos);
}

// With a gun the enemy levels' own objectives are met: the jeep blown up, the mission cars
// wrecked, gangsters shot.
TEST_F(RideCommand, WithAGunTheJeepFallsTheMissionCarsAreWreckedAndGangstersAreShot) {
    struct Case {
        const char* args;
        const char* unlocked;
    };
    for (const Case& c : {Case{"ride --level 8 --gun 8", "level9Unlocked"}, Case{"ride --level 13 --gun 8", "level14Unlocked"},
                          Case{"ride --level 6 --gun 0", "level7Unlocked"}}) {
        std::filesystem::remove_all(data_);
        const Result r = run(c.args);
        ASSERT_EQ(r.code, 0) << r.output;
        const Outcome o = outcomeOf(r);
        EXPECT_EQ(o.ending, "cleared") << c.args;
        EXPECT_TRUE(has(run("store"), c.unlocked)) << c.args;
        EXPECT_TRUE(o.real != 8 || o.jeep <= 0) << o.jeep;
        EXPECT_TRUE(o.real != 13 || o.cars == 0) << o.cars;
        EXPECT_TRUE(o.real != 6 || o.gangsters >= 1) << o.gangsters;
    }
}
