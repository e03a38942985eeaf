#pragma once
// Runs the real bikegame binary as a user would, over a fresh data folder of its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/ChildProcess.h"

namespace sim {

class RunnerProcess : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // `bikegame --data <folder> ARGS` (ARGS split at spaces), with `script` on standard input.
    ProcessResult run(const std::string& args, const std::string& script = "");
    ProcessResult play(const std::string& script) { return run("play -", script); }
    // `bikegame` with exactly these arguments (no --data added), with `script` on standard input.
    ProcessResult runArgs(const std::vector<std::string>& args, const std::string& script = "",
                          bool ordinaryUser = false);
    // How to start `bikegame --data FOLDER ARGS...`, for tests that start several at once or kill one.
    Launch launch(const std::filesystem::path& dataFolder, const std::vector<std::string>& args,
                  const std::filesystem::path& input = {}) const;
    // A file outside the data folder holding `text`.
    std::filesystem::path writeFile(const std::string& name, const std::string& text) const;
    // A command line run by the shell as it stands, standard output only.
    static ProcessResult shell(const std::string& command);

    std::string binary_;
    std::filesystem::path root_;  // everything the test makes
    std::filesystem::path data_;  // the data folder, root_/data
    std::filesystem::path work_;  // scripts and captured output, root_/work
};

}  // namespace sim
