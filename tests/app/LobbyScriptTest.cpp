// The lobby as a player meets it through the real binary: the first visit, the level panel, a
// bonus level, free coins and the cash bundle.
#include <gtest/gtest.h>

#include <string>

#include "engine/store/KeyValueStore.h"
#include "support/RunnerProcess.h"

namespace {

using Result = sim::ProcessResult;
using LobbyScript = sim::RunnerProcess;

using sim::has;

// Takes the lobby through a first visit, a ride and the way home, a bonus level's notice, a paid
// video and a covered button. Scripts check keys, labels and scenes as they run; where one script
// shows several screens, the printed output is then cut at `scene: Start`. Saved values are
// written before the runner starts or read after it ends.
TEST_F(LobbyScript, AFirstVisitShowsTheBarsAndTicketsAndSeedsTheCounters) {
    const Result r = play(
        "wait 6\n"
        // The first visit opens the daily calendar over the lobby.
        "expect text Text_DailyTitle Daily Rewards\n"
        "tap Button_DailyClose\n"
        "show\n"
        "expect key Tickets 1\n"
        "expect key shields 3\n"
        "expect key helmets 3\n"
        "expect key boosts 3\n"
        "expect key timers 3\n"
        "expect key ammos 80\n"
        "expect key missile 20\n"
        "expect key SelectedTrack beach\n");
    ASSERT_EQ(r.code, 0) << r.output;
    for (const char* line : {"text Text_Num \"0\"", "button Button_Add (can press)", "button Button_Setting (can press)",
                             "button Button_Profile (can press)", "button Button_Play (can press)",
                             "button Button_Home (can press)", "button Button_Map (can press)",
                             "button Button_Shop (can press)", "button Button_Rank (can press)",
                             "text Text_Tickets \"1\""})
        EXPECT_TRUE(has(r, line)) << line << "\n" << r.output;
    // A second run reads the values back, so they must have been saved, not just held in memory.
    const Result store = run("store");
    ASSERT_EQ(store.code, 0) << store.output;
    EXPECT_TRUE(has(store, "SelectedTrack string beach")) << store.output;
    const std::size_t head = store.output.find("SelfHeadIndex int ");
    ASSERT_NE(head, std::string::npos) << store.output;
    // The searched text is 18 characters long, so the number starts right after it. The avatar is
    // held to a range, 1 to 12, not to one value.
    const int avatar = std::stoi(store.output.substr(head + 18));
    EXPECT_GE(avatar, 1);
    EXPECT_LE(avatar, 12);
}

// City starts at level 17, so its sixteen buttons read 17 to 32. The pair of scene checks pins the
// delay before the ride: still the lobby after 304 frames, the level 0.2 seconds later.
TEST_F(LobbyScript, PlayOpensTheLevelPanelThenRidesTheChosenLevelAndTheMenuComesBackHome) {
    const Result r = play(
        "wait 6\n"
        "tap Button_DailyClose\n"
        "tap Button_Play\n"
        "show\n"
        "tap Track_city\n"
        "expect key levels 17\n"
        "expect text Level_1 17\n"
        "expect text Level_16 32\n"
        "tap Button_Play\n"
        "frames 304\n"
        "expect scene Start\n"
        "wait 0.2\n"
        "expect scene desert\n"
        // The way home is the pause window's, live once the intro sweep has flown.
        "wait 6.2\n"
        "tap Button_Pause\n"
        "tap Button_Menu\n"
        "frames 2\n"
        "expect scene Start\n"
        "show\n");
    ASSERT_EQ(r.code, 0) << r.output;
    // The script shows the panel first and the lobby last, so cutting at the last `scene: Start`
    // keeps one screen's buttons out of the other's checks.
    const std::size_t home = r.output.rfind("scene: Start");
    const std::string panel = r.output.substr(0, home);
    const std::string back = r.output.substr(home);
    for (const char* line : {"button Button_Setting (cannot press)", "toggle Level_1 on (can press)",
                             "toggle Level_2 off (cannot press)", "button Track_canyon (can press)"})
        EXPECT_TRUE(panel.find(line) != std::string::npos) << line << "\n" << panel;
    EXPECT_EQ(panel.find("Text_Price"), std::string::npos) << "all six tracks are open\n" << panel;
    EXPECT_EQ(panel.find("Button_Home"), std::string::npos) << "no bottom bar on the panel\n" << panel;
    EXPECT_EQ(panel.find("Button_PrizeReel"), std::string::npos) << "no main menu on the panel\n" << panel;
    for (const char* line : {"button Button_PrizeReel (can press)", "button Button_Home (can press)",
                             "button Button_Setting (can press)", "text Text_Num"})
        EXPECT_TRUE(back.find(line) != std::string::npos) << line << "\n" << back;
    EXPECT_EQ(back.find("Level_1"), std::string::npos) << back;
}

// The first tap on play opens the panel, the second the notice. The six seconds then spent in the
// lobby are longer than the 5.5 a ride needs to start once the notice is accepted, so it is the
// notice that holds it back.
TEST_F(LobbyScript, ABonusLevelAnnouncesItsCoinsAndRidesOnlyFromTheNotice) {
    {
        // The inner block lets go of the store before the runner opens the same file.
        auto store = engine::KeyValueStore::openFile(data_ / "prefs.sqlite");
        store->setString("SelectedTrack", "port");
        store->setInt("levels", 80);
        store->setString("level80Unlocked", "true");
        store->save();
    }
    const Result r = play(
        "wait 6\n"
        "tap Button_DailyClose\n"
        "tap Button_Play\n"
        "tap Button_Play\n"
        "expect text Text_Indication COMPLETE  THE  LEVEL TO WIN EXTRA 34,000 COINS!\n"
        "wait 6\n"
        "expect scene Start\n"
        "tap Button_IndicationOk\n"
        "wait 5.5\n"
        "expect scene desert\n"
        "expect key levels 80\n");
    EXPECT_EQ(r.code, 0) << r.output;
}

// The key holds the full 1000 at once while the label climbs. At 20 a frame that takes 50 frames,
// so the first `show` catches it part way and a second later it is done.
TEST_F(LobbyScript, AFreeVideoPaysAThousandCoinsCountedUpAndAddCoinsOpensAndClosesTheCashBundle) {
    const Result r = play(
        "video ready\n"
        "wait 6\n"
        "tap Button_DailyClose\n"
        "tap Button_FreeCoins\n"
        // The video plays for a second, then the counter climbs 20 a frame.
        "wait 1\n"
        "frames 2\n"
        "expect key PlayerMoney 1000\n"
        "show\n"
        "wait 1\n"
        "expect text Text_Num 1000\n"
        "tap Button_Add\n"
        "expect text Text_CashTitle Get Coins\n"
        "tap Button_Add\n"
        "show\n");
    ASSERT_EQ(r.code, 0) << r.output;
    // The first match belongs to the early `show`. The text up to the opening quote is 15
    // characters long, so the number starts right after it.
    const std::size_t counting = r.output.find("text Text_Num \"");
    ASSERT_NE(counting, std::string::npos) << r.output;
    const int shown = std::stoi(r.output.substr(counting + 15));
    EXPECT_GT(shown, 0);
    EXPECT_LT(shown, 1000);
    EXPECT_EQ(shown % 20, 0) << r.output;
    EXPECT_EQ(r.output.find("Text_CashTitle", r.output.rfind("scene: Start")), std::string::npos) << r.output;
}

// A tap lands on whatever is on top, as a finger would; the settings window is there, so the run
// fails with code 1.
TEST_F(LobbyScript, WithTheSettingsWindowOpenTheAddCoinsButtonIsOutOfReach) {
    const Result r = play("wait 6\ntap Button_DailyClose\ntap Button_Setting\ntap Button_Add\n");
    EXPECT_EQ(r.code, 1) << r.output;
    EXPECT_TRUE(has(r, "\"Button_Add\" is covered: a finger there lands on \"UIRootFront/SettingPanel/Setting\"")) << r.output;
}

}  // namespace
