// A player's way through the lobby's windows and into a ride, scripted against the real binary.
#include <gtest/gtest.h>

#include "support/RunnerProcess.h"

#include <string>

namespace {

using Result = sim::ProcessResult;
using LobbyScript = sim::RunnerProcess;

TEST_F(LobbyScript, WindowsOpenAndCloseAndTheLoadingWindowTakesThePlayerToTheRideAndBack) {
    const Result r = play(
        "wait 6\n"
        "tap Button_DailyClose\n"
        "expect scene Start\n"
        "tap Button_Setting\n"
        "expect text Text_SettingTitle Settings\n"
        "show\n"
        "tap Button_Close\n"
        "tap Button_Rank\n"
        "expect text Text_Title Leaderboard\n"
        "tap Button_LeaderBoardBack\n"
        "key back\n"
        "wait 0.6\n"
        "key back\n"
        "wait 0.1\n"
        "expect scene Start\n"
        // The first press opens the level panel, the second plays its level.
        "tap Button_Play\n"
        "tap Button_Play\n"
        "wait 1\n"
        // Where the play button lies, the loading window takes the finger and does nothing.
        "tap 1187 175\n"
        // The ride is held back until 5.1 s after the tap: 305 frames (5.083 s) in, still the lobby.
        "frames 243\n"
        "expect scene Start\n"
        "wait 0.2\n"
        "expect scene desert\n"
        // The way home is the pause window's, live once the intro sweep has flown.
        "wait 6.2\n"
        "tap Button_Pause\n"
        "tap Button_Menu\n"
        "frames 2\n"
        "expect scene Start\n"
        "key back\n"
        "frames 10\n"
        "key back\n"
        "frames 2\n"
        "expect scene NeverReached\n");
    EXPECT_EQ(r.code, 0) << r.output;
    EXPECT_NE(r.output.find("application quit"), std::string::npos) << r.output;
    // With the settings window open, the lobby's buttons beneath it cannot be pressed.
    EXPECT_NE(r.output.find("button Button_Rank (cannot press)"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("button Button_Close (can press)"), std::string::npos) << r.output;
}

TEST_F(LobbyScript, ATapThatAFingerCannotMakeFailsTheLine) {
    struct Case {
        std::string script;
        int code;
        std::string message;
    };
    const std::string lobby = "wait 6\ntap Button_DailyClose\n";
    const Case cases[] = {
        {lobby + "tap Button_Setting\ntap Button_Rank\n", 1,
         "stdin:4: tap Button_Rank: \"Button_Rank\" is covered: a finger there lands on \"UIRootFront/SettingPanel/Setting\""},
        {lobby + "tap Button_Play\ntap Button_Play\nwait 1\ntap Button_Play\n", 1,
         "stdin:6: tap Button_Play: \"Button_Play\" is covered: a finger there lands on \"UIRootFront/LoadingPanel/Loading\""},
        {lobby + "tap Nothing_Here\n", 1, "nothing on screen named \"Nothing_Here\" takes a tap"},
        {lobby + "tap 1400 10\n", 2, "expected a point on the screen: X 0..1334, Y 0..750"},
    };
    for (const auto& c : cases) {
        const Result r = play(c.script);
        EXPECT_EQ(r.code, c.code) << c.script << r.output;
        EXPECT_NE(r.output.find(c.message), std::string::npos) << r.output;
    }
}

}  // namespace
