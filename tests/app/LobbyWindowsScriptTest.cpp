// A player's way through the lobby's windows and into a ride, scripted against the real binary.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

struct Result {
    int code = -1;
    std::string output;
};

class LobbyScript : public ::testing::Test {
protected:
    void SetUp() override {
        const char* binary = std::getenv("BIKEGAME_BINARY");
        if (!binary) GTEST_SKIP() << "BIKEGAME_BINARY is not set (run through ctest)";
        binary_ = binary;
        data_ = fs::temp_directory_path() / ("bikegame-lobby-" + std::to_string(::getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(data_);
        fs::create_directories(data_);
    }
    void TearDown() override { fs::remove_all(data_); }

    Result play(const std::string& script) {
        const fs::path input = data_ / "script.txt";
        std::ofstream(input) << script;
        const std::string command = binary_ + " --data " + data_.string() + " play - < " + input.string() + " 2>&1";
        Result result;
        FILE* pipe = ::popen(command.c_str(), "r");
        if (!pipe) return result;
        std::array<char, 4096> buffer{};
        std::size_t n;
        while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) result.output.append(buffer.data(), n);
        const int status = ::pclose(pipe);
        result.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return result;
    }

    std::string binary_;
    fs::path data_;
};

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
