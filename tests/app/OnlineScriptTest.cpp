// The cloud copy, the leaderboard and the profile through the real runner over a data folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/RunnerProcess.h"
#include "tests/framework/save/CloudRecordKit.h"

namespace {
namespace fs = std::filesystem;
using Result = sim::ProcessResult;
using OnlineScript = sim::RunnerProcess;

// Makes the folders first, so it also works for a data folder that does not exist yet. Empty text
// still leaves a file behind, with no bytes in it.
void writeSnapshot(const fs::path& dataFolder, const std::string& text) {
    fs::create_directories(dataFolder / "GamesService/Snapshots");
    // The stream is a temporary, so it is flushed and closed when this statement ends, before a
    // runner is started on the folder.
    std::ofstream(dataFolder / "GamesService/Snapshots/Autosaved", std::ios::binary) << text;
}

// A file that cannot be opened reads as an empty string, so comparing the result with a record
// also fails if the snapshot is gone.
std::string readSnapshot(const fs::path& dataFolder) {
    std::ifstream in(dataFolder / "GamesService/Snapshots/Autosaved", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Drops the lines that begin with `start`: `rfind(start, 0)` can match at position 0 only. Kept
// lines get their newline back, so the result equals the input's remainder only if the input ended
// in one.
std::string withoutLine(const std::string& lines, const std::string& start) {
    std::istringstream in(lines);
    std::string out;
    for (std::string line; std::getline(in, line);)
        if (line.rfind(start, 0) != 0) out += line + "\n";
    return out;
}

TEST_F(OnlineScript, ANewerCloudRecordReplacesTheFreshSaveAtStart) {
    writeSnapshot(data_, recordtest::recordText(recordtest::newerRecord()));
    const Result r = play(
        "wait 8\n"
        "expect key PlayerMoney 4321\n"
        "expect key Killed_Opponent 17\n"
        "expect key boosts 5\n"
        "expect key Tickets 9\n"
        "expect key SavedDataVersion 500\n"
        "expect text Text_Num 4321\n");
    EXPECT_EQ(r.code, 0) << r.output;
}

TEST_F(OnlineScript, ARefusedCloudRecordLeavesTheSaveAsAnEmptyCloudWouldAndTheCloudAsItWas) {
    // Each case spoils one member of the record that the test above sees accepted, so a refusal
    // can come from that member alone.
    const char* cases[][2] = {
        {"UnlockedLevels", "\"5,20,0,0,0,2147483647\""},
        {"Moto", "\"../x\""},
        {"Cash", "\"lots\""},
    };
    for (const auto& [member, value] : cases) {
        SCOPED_TRACE(member);
        const std::string record = recordtest::recordText(recordtest::newerRecord(), {{member, value}});
        // Each case has its own pair of folders, such as refused-Moto and empty-Moto, so no save
        // carries over from the case before.
        const fs::path refused = root_ / ("refused-" + std::string(member)), empty = root_ / ("empty-" + std::string(member));
        writeSnapshot(refused, record);
        writeSnapshot(empty, "");
        // Both folders get the same run without input, which leaves the snapshot as the one
        // difference between their saves.
        for (const fs::path& folder : {refused, empty})
            ASSERT_EQ(runArgs({"--data", folder.string(), "play", "-"}, "wait 8\n").code, 0);
        EXPECT_EQ(readSnapshot(refused), record);
        const Result seen = runArgs({"--data", refused.string(), "store"});
        const Result uploaded = runArgs({"--data", empty.string(), "store"});
        // Checked first because the comparison below takes this line out; the refused folder must
        // hold everything else and not this key.
        EXPECT_NE(uploaded.out.find("SavedPlayerData int 1\n"), std::string::npos) << uploaded.out;
        EXPECT_EQ(seen.out, withoutLine(uploaded.out, "SavedPlayerData ")) << seen.out;
    }
}

TEST_F(OnlineScript, TheBoardAfterSignInAndANameTypedInTheProfile) {
    // "Rider" has 5 letters, hence 5/30. "ab" has 2, below the least of 3, so closing keeps
    // "Rider". The `show` comes before that close, while the warning and the typed text are still
    // on screen.
    const Result r = play(
        "wait 8\n"
        "tap Button_DailyClose\n"
        "tap Button_Rank\n"
        "frames 10\n"
        "expect text Text_SelfRank 1\n"
        "expect text Text_SelfName Player\n"
        "expect text Text_SelfKillNum 0\n"
        "tap Button_LeaderBoardBack\n"
        "tap Button_Profile\n"
        "type InputField_SelfNameInputField Rider\n"
        "expect text Text_LengthTips 5/30\n"
        "tap Button_Close\n"
        "expect key SelfName Rider\n"
        "tap Button_Profile\n"
        "expect text InputField_SelfNameInputField Rider\n"
        "type InputField_SelfNameInputField ab\n"
        "show\n"
        "tap Button_Close\n"
        "expect key SelfName Rider\n");
    EXPECT_EQ(r.code, 0) << r.output;
    EXPECT_NE(r.output.find("text Text_WrongTips \"A name takes 3 to 30 letters\""), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("input InputField_SelfNameInputField \"ab\" (can press)"), std::string::npos) << r.output;
}

TEST_F(OnlineScript, ATypeLineThatAPersonCouldNotDoFailsTheLine) {
    struct Case {
        const char* script;
        int code;
        const char* said;
    };
    // Code 2 is for a line that lacks its arguments, code 1 for a well-formed line that cannot be
    // carried out on the current screen.
    const Case cases[] = {
        {"wait 6\ntype\n", 2, "expected: type NAME TEXT"},
        {"wait 6\ntype Button_Play Rider\n", 1, "nothing on screen named \"Button_Play\" takes typing"},
        {"wait 6\ntap Button_DailyClose\ntap Button_Profile\ntap Button_ChangeSelfHead\ntype InputField_SelfNameInputField Rider\n", 1,
         "nothing on screen named \"InputField_SelfNameInputField\" takes typing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        const Result r = play(c.script);
        EXPECT_EQ(r.code, c.code) << r.output;
        EXPECT_NE(r.err.find(c.said), std::string::npos) << r.output;
    }
}

}  // namespace
