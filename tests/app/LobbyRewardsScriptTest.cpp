// The daily calendar, the prize reel, the settings window and the map level panel through the
// real binary, as a player meets them on a fresh data folder.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <string>

#include "support/RunnerProcess.h"

namespace {

using Result = sim::ProcessResult;
using LobbyRewardsScript = sim::RunnerProcess;

using sim::has;

// Plays the lobby's reward windows, settings and track panel by script. Expectations inside a
// script check keys and labels at that moment, while the searches afterwards examine what `show`
// printed. Where a test needs to see what was saved, it starts the runner again on the same data.
TEST_F(LobbyRewardsScript, TheFirstVisitOpensTheCalendarDayOnePaysAndTheNextVisitThatDayDoesNotOpenIt) {
    const Result first = play(
        "wait 6\n"
        "expect text day2TimerText 23:59:59\n"
        "tap day1Get\n"
        "frames 49\n"
        "expect key Day1Bonus true\n"
        "expect key Tickets 2\n"
        "expect key PlayerMoney 1000\n"
        "expect text Text_Coins 1000\n"
        // A day later the second day is there to claim.
        "clock 24\n"
        "wait 1.1\n"
        "tap day2Get\n"
        "expect key Tickets 4\n"
        "expect key PlayerMoney 3000\n");
    // Day one raised the tickets from 1 to 2 and the coins from 0 to 1000; day two, 24 hours on,
    // added 2 tickets and 2000 coins.
    ASSERT_EQ(first.code, 0) << first.output;
    // No calendar that day: the kill race invites instead.
    const Result second = play("wait 6\ntap closeInvitationBtn\nshow\n");
    ASSERT_EQ(second.code, 0) << second.output;
    EXPECT_FALSE(has(second, "day1RewardText")) << second.output;
    EXPECT_TRUE(has(second, "button Button_PrizeReel (can press)")) << second.output;
}

// The two taps made one second into the spin must do nothing. Once the reel is idle, the last tap
// finds no ticket and opens the panel instead.
TEST_F(LobbyRewardsScript, ASpinTakesTheTicketPaysTheStoppedTilesPrizeAndIgnoresTapsUntilTheReelIsIdle) {
    const Result r = play(
        std::string("wait 6\n") +
        "tap Button_DailyClose\n"
        "expect key Tickets 1\n"
        "tap Button_PrizeReel\n"
        "tap Button_Spin\n"
        "expect key Tickets 0\n"
        "wait 1\n"
        "tap Button_Spin\n"
        "tap Button_SpinBack\n"
        "expect key Tickets 0\n" +
        // The prize line shows from the stop until the tile is back: look every half second.
        [] {
            std::string looks;
            // Twenty looks half a second apart cover ten seconds, so the line is caught whichever
            // prize comes up.
            for (int i = 0; i < 20; ++i) looks += "wait 0.5\nshow\n";
            return looks;
        }() +
        "wait 5\n"
        "tap Button_Spin\n"
        "show\n");
    ASSERT_EQ(r.code, 0) << r.output;
    std::smatch won;
    ASSERT_TRUE(std::regex_search(r.output, won, std::regex("text bonusText \"You have won (\\d+) (\\w+) ?!!\""))) << r.output;
    const int amount = std::stoi(won[1]);
    const std::string prize = won[2];
    // Maps the word shown to its store key and that key's value on a fresh folder. A "boost" win
    // of 2 would have to leave `boosts` at 3 + 2 = 5.
    const std::map<std::string, std::pair<std::string, int>> keys = {
        {"Coins", {"PlayerMoney", 0}}, {"boost", {"boosts", 3}},   {"bullet", {"ammos", 80}},
        {"timer", {"timers", 3}},      {"helmet", {"helmets", 3}}, {"shield", {"shields", 3}}};
    // `at` below would throw on an unknown word; this fails with the word printed.
    ASSERT_TRUE(keys.count(prize)) << prize;
    const Result store = run("store");
    const auto& [key, before] = keys.at(prize);
    EXPECT_TRUE(has(store, key + " int " + std::to_string(before + amount))) << prize << "\n" << store.output;
    EXPECT_TRUE(has(store, "Tickets int 0")) << store.output;
    // Idle again, with no ticket left: the not-enough-tickets panel.
    EXPECT_TRUE(has(r, "text Text_NoTickets \"You have no tickets left\"")) << r.output;
}

TEST_F(LobbyRewardsScript, InTheLobbysSettingsSoundSwitchesOffTheRideButtonsAreAwayAndQuitQuitsATenthOfASecondLater) {
    const Result r = play(
        "wait 6\n"
        "tap Button_DailyClose\n"
        "tap Button_Setting\n"
        "show\n"
        "tap Toggle_Sound\n"
        "expect key SoundOff 1\n"
        "expect key IsSoundOn 0\n"
        "tap Button_QuitGame\n"
        "frames 4\n"
        "expect scene Start\n"
        "frames 2\n"
        "expect scene NeverReached\n");
    // The scene expected last does not exist, so a clean exit proves the application had ended
    // before that line. After 4 frames it was still running, and 4 + 2 = 6 frames are a tenth of a
    // second at 60 a second.
    EXPECT_EQ(r.code, 0) << r.output;
    EXPECT_TRUE(has(r, "application quit")) << r.output;
    EXPECT_FALSE(has(r, "Button_Reload")) << r.output;
    EXPECT_FALSE(has(r, "Button_BackMainIn")) << r.output;
    EXPECT_TRUE(has(r, "button Button_MoreGame (can press)")) << r.output;
}

TEST_F(LobbyRewardsScript, OnTheTrackPanelTheSixthMapIsLockedUntilItsEarlierMapsHaveFiftyLevels) {
    const Result r = play(
        "wait 6\n"
        "tap Button_DailyClose\n"
        "tap Button_Play\n"
        "tap ChooseMapBtn6\n"
        "expect text Text_FillAmount 5/50\n"
        "show\n");
    ASSERT_EQ(r.code, 0) << r.output;
    EXPECT_TRUE(has(r, "text Text_LockedTips")) << r.output;
    // 5 of 50 levels fill a tenth of the bar.
    EXPECT_TRUE(has(r, "image Image_SilderFillAmount fill 0.1")) << r.output;
}

}  // namespace
