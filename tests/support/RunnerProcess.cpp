#include "support/RunnerProcess.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

namespace sim {
namespace fs = std::filesystem;

void RunnerProcess::SetUp() {
    const char* binary = std::getenv("BIKEGAME_BINARY");
    if (!binary) GTEST_SKIP() << "BIKEGAME_BINARY is not set (run through ctest)";
    binary_ = binary;
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    data_ = fs::temp_directory_path() / ("bikegame-" + std::to_string(::getpid()) + "-" + info->test_suite_name() +
                                         "-" + info->name());
    fs::remove_all(data_);
    fs::create_directories(data_);
}

void RunnerProcess::TearDown() {
    if (!data_.empty()) fs::remove_all(data_);
}

ProcessResult RunnerProcess::shell(const std::string& command) {
    ProcessResult result;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return result;
    std::array<char, 4096> buffer{};
    std::size_t n;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) result.output.append(buffer.data(), n);
    const int status = ::pclose(pipe);
    result.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

ProcessResult RunnerProcess::run(const std::string& args, const std::string& script) {
    const fs::path input = data_ / "script.txt";
    std::ofstream(input) << script;
    return shell(binary_ + " --data " + data_.string() + " " + args + " < " + input.string() + " 2>&1");
}

}  // namespace sim
