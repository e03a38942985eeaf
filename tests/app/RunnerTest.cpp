// Drives the real bikegame binary as a user would, through its command line.
#include <gtest/gtest.h>

#include "support/RunnerProcess.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/store/KeyValueStore.h"

namespace fs = std::filesystem;

namespace {

using Result = sim::ProcessResult;
using RunnerCli = sim::RunnerProcess;

TEST_F(RunnerCli, BootsAndShowsTheScreen) {
    const Result r = run("--seconds 1");
    EXPECT_EQ(r.code, 0) << r.output;
    EXPECT_NE(r.output.find("scene: "), std::string::npos) << r.output;
}

TEST_F(RunnerCli, AFailedExpectationNamesTheLineAndWhatWasSeen) {
    const Result r = run("play -", "frames 2\nexpect scene NoSuchScene\nshow\n");
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.output.find("stdin:2: expect scene NoSuchScene: the scene is"), std::string::npos) << r.output;
}

TEST_F(RunnerCli, BadInputGivesOneLineAndANonZeroExit) {
    struct Case {
        std::string args, script, message;
    };
    const std::vector<Case> cases = {
        {"play -", "dance\n", "unknown action \"dance\""},
        {"play -", "wait soon\n", "expected a number of seconds"},
        {"play -", "key escape-hatch\n", "unknown key"},
        {"play " + (fs::temp_directory_path() / "no-such-script.txt").string(), "", "cannot read script"},
    };
    for (const auto& c : cases) {
        const Result r = run(c.args, c.script);
        EXPECT_EQ(r.code, 2) << c.args << " / " << c.script;
        EXPECT_NE(r.output.find(c.message), std::string::npos) << r.output;
        EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << r.output;
    }
}

TEST_F(RunnerCli, AnUnwritableDataFolderIsRefused) {
    const fs::path file = data_ / "plain-file";
    std::ofstream(file) << "x";
    const Result r = shell(binary_ + " --data " + (file / "sub").string() + " 2>&1");
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.output.find("cannot use data folder"), std::string::npos) << r.output;
}

TEST_F(RunnerCli, ACorruptSaveIsReportedAndLeftAlone) {
    const fs::path save = data_ / "prefs.sqlite";
    std::ofstream(save) << "not a database";
    const Result r = run("--seconds 1");
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.output.find("prefs.sqlite"), std::string::npos) << r.output;
    std::ifstream in(save);
    std::stringstream content;
    content << in.rdbuf();
    EXPECT_EQ(content.str(), "not a database");
}

TEST_F(RunnerCli, StorePrintsWhatTheRunSaved) {
    ASSERT_EQ(run("--seconds 1").code, 0);
    {
        // Booting writes nothing of its own; put a value in as a ride would.
        auto store = engine::KeyValueStore::openFile(data_ / "prefs.sqlite");
        store->setInt("PlayerMoney", 250);
        store->save();
    }
    const Result r = run("store");
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.output, "PlayerMoney int 250\n");
}

}  // namespace
