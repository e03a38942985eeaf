#pragma once
// Runs the real bikegame binary as a user would, over a fresh data folder of its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace sim {

struct ProcessResult {
    int code = -1;
    std::string output;  // standard output and error together
};

class RunnerProcess : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // `bikegame --data <folder> ARGS`, with `script` on standard input.
    ProcessResult run(const std::string& args, const std::string& script = "");
    ProcessResult play(const std::string& script) { return run("play -", script); }
    // A command line run as it stands (for folders other than the fixture's).
    static ProcessResult shell(const std::string& command);

    std::string binary_;
    std::filesystem::path data_;
};

}  // namespace sim
