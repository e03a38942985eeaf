// A player's way through the lobby's windows and into a ride, scripted against the real binary.
#include <gtest/gtest.h>

#include "support/RunnerProcess.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

using Result = sim::ProcessResult;
using LobbyScript = sim::RunnerProcess;

TEST_F(LobbyScript, WindowsStackUpAndTheLoadingWindowTakesThePlayerToTheRideAndBack) {
    const Result r = play(
        "wait 6\n"
        "expect scene Start\n"
        "tap Button_Setting\n"
        "expect text SettingState OnWindowEnable\n"
        "tap Button_Rank\n"
        "expect text SettingState OnWindowExit\n"
        "expect text LeaderBoardState OnWindowEnable\n"
        "tap Button_Setting\n"
        "expect text SettingState OnWindowEnter\n"
        "show\n"
        "tap SettingClose\n"
        "key back\n"
        "wait 0.6\n"
        "key back\n"
        "wait 0.1\n"
        "expect scene Start\n"
        "tap Button_Play\n"
        "wait 5\n"
        "expect scene Start\n"
        "wait 0.3\n"
        "expect scene desert\n"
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
    // After returning to settings, the leaderboard window is gone and settings is on top.
    const std::string shown = r.output.substr(0, r.output.find("application quit"));
    EXPECT_EQ(shown.find("LeaderBoardTitle"), std::string::npos) << shown;
    EXPECT_NE(shown.find("SettingTitle"), std::string::npos) << shown;
}

}  // namespace
