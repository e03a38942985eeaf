/*
 * Gives each test a folder tree of its own under the system's temporary folder and starts the
 * binary named by the environment in it. The run helpers gather arguments and a script file into a
 * Launch, and ChildProcess carries it out; shell() goes through popen instead. SetUp must have
 * filled the paths before any helper but shell() is used.
 */
#include "support/RunnerProcess.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace sim {
namespace fs = std::filesystem;

void RunnerProcess::SetUp() {
    const char* binary = std::getenv("BIKEGAME_BINARY");
    // The skip returns from SetUp with root_ still empty, which TearDown takes as nothing to clean
    // up.
    if (!binary) GTEST_SKIP() << "BIKEGAME_BINARY is not set (run through ctest)";
    binary_ = binary;
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    root_ = fs::temp_directory_path() / ("bikegame-" + std::to_string(::getpid()) + "-" + info->test_suite_name() +
                                         "-" + info->name());
    fs::remove_all(root_);
    data_ = root_ / "data";
    work_ = root_ / "work";
    fs::create_directories(data_);
    fs::create_directories(work_);
}

void RunnerProcess::TearDown() {
    if (root_.empty()) return;
    // A test may leave a folder read-only; give it back before removing it all.
    std::error_code ec;
    // The iterator enters a folder only on increment, after the loop body has restored its
    // permissions, so closed folders inside one another open up level by level.
    for (auto it = fs::recursive_directory_iterator(root_, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec))
        if (it->is_directory(ec)) fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(root_, ec);
}

fs::path RunnerProcess::writeFile(const std::string& name, const std::string& text) const {
    const fs::path path = work_ / name;
    // The temporary stream closes at the end of this statement, so the text is on file before a
    // child opens it.
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

Launch RunnerProcess::launch(const fs::path& dataFolder, const std::vector<std::string>& args,
                             const fs::path& input) const {
    Launch l;
    l.program = binary_;
    l.args = {"--data", dataFolder.string()};
    l.args.insert(l.args.end(), args.begin(), args.end());
    l.input = input;
    l.folder = work_;
    return l;
}

ProcessResult RunnerProcess::runArgs(const std::vector<std::string>& args, const std::string& script,
                                     bool ordinaryUser) {
    Launch l;
    l.program = binary_;
    l.args = args;
    l.input = writeFile("script.txt", script);
    l.folder = work_;
    l.ordinaryUser = ordinaryUser;
    return ChildProcess(l).wait();
}

ProcessResult RunnerProcess::run(const std::string& args, const std::string& script) {
    std::vector<std::string> words{"--data", data_.string()};
    // Splits at whitespace with no regard for quotes; an argument containing a space has to go
    // through runArgs.
    std::istringstream split(args);
    for (std::string word; split >> word;) words.push_back(word);
    return runArgs(words, script);
}

ProcessResult RunnerProcess::shell(const std::string& command) {
    ProcessResult result;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return result;
    std::array<char, 4096> buffer{};
    std::size_t n;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) result.output.append(buffer.data(), n);
    const int status = ::pclose(pipe);
    // Stays -1 when the shell did not exit normally, as it does when popen fails; signal and err
    // are never filled here.
    result.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.out = result.output;
    return result;
}

}  // namespace sim
