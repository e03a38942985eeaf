#pragma once
// Child processes of a test: a program started without a shell (to be waited for or killed at any
// moment), or a piece of the test run in a process of its own, optionally as an ordinary user.
#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace sim {

struct ProcessResult {
    int code = -1;       // exit status; -1 when a signal ended it
    int signal = 0;      // that signal
    std::string out;     // standard output
    std::string err;     // standard error
    std::string output;  // standard output, then standard error
};

// Whether the run printed `text` anywhere, on either stream.
inline bool has(const ProcessResult& r, const std::string& text) { return r.output.find(text) != std::string::npos; }

struct Launch {
    std::string program;
    std::vector<std::string> args;
    std::filesystem::path input;   // standard input; /dev/null when empty
    std::filesystem::path folder;  // where standard output and error are kept (required)
    bool ordinaryUser = false;     // see asOrdinaryUser
};

class ChildProcess {
public:
    explicit ChildProcess(const Launch& launch);
    ~ChildProcess();  // kills and reaps a child still running
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t pid() const { return pid_; }
    void kill(int signal);
    ProcessResult wait();

private:
    pid_t pid_ = -1;
    std::filesystem::path outFile_, errFile_;
};

// Root reads and writes past file modes, so tests of read-only files and folders run their side as the
// user "nobody" when the tests run as root. False when that user cannot be taken on.
bool ordinaryUserAvailable();

// Runs `body` in a forked child (as an ordinary user when asked) and returns the text it returned, or
// what ended it otherwise in angle brackets.
std::string inChild(const std::function<std::string()>& body, bool ordinaryUser = false);

}  // namespace sim
