/*
 * Runs work in forked children and turns how each one ended into a ProcessResult or a string.
 * ChildProcess sends a program's output to two files that wait() reads once the program has ended,
 * while inChild runs a function in a copy of the test process and brings its text back through a
 * pipe. Both share waitFor and resultOf for the ending, and exit code 125 for a child that could
 * not be set up.
 */
#include "support/ChildProcess.h"

#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace sim {
namespace fs = std::filesystem;

namespace {

constexpr uid_t nobody = 65534;

// Async-signal-safe: used between fork and exec.
bool becomeOrdinaryUser() {
    // A process without root counts as ordinary already and keeps its own user.
    if (::geteuid() != 0) return true;
    // The user goes last: once setuid has given up root, the group calls would be refused.
    return ::setgroups(0, nullptr) == 0 && ::setgid(nobody) == 0 && ::setuid(nobody) == 0;
}

std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

ProcessResult resultOf(int status) {
    ProcessResult result;
    if (WIFEXITED(status)) result.code = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) result.signal = WTERMSIG(status);
    return result;
}

int waitFor(pid_t pid) {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return -1;
    return status;
}

std::atomic<unsigned> launches{0};

}  // namespace

ChildProcess::ChildProcess(const Launch& launch) {
    // The pid separates test processes sharing a folder, the counter separates launches within
    // one: the third launch of process 812 writes child-812-2.out.
    const std::string tag = std::to_string(::getpid()) + "-" + std::to_string(launches++);
    outFile_ = launch.folder / ("child-" + tag + ".out");
    errFile_ = launch.folder / ("child-" + tag + ".err");

    // Everything the child needs is made before the fork: after it, only plain system calls.
    std::vector<std::string> words{launch.program};
    words.insert(words.end(), launch.args.begin(), launch.args.end());
    std::vector<char*> argv;
    // These pointers lead into the strings of words, so words must not grow or change from here
    // on.
    for (auto& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    const std::string input = launch.input.empty() ? "/dev/null" : launch.input.string();
    const std::string out = outFile_.string(), err = errFile_.string();
    const bool ordinary = launch.ordinaryUser;

    pid_ = ::fork();
    if (pid_ < 0) throw std::runtime_error("fork failed");
    if (pid_ == 0) {
        const int in = ::open(input.c_str(), O_RDONLY);
        const int o = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
        const int e = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
        if (in < 0 || o < 0 || e < 0 || ::dup2(in, 0) < 0 || ::dup2(o, 1) < 0 || ::dup2(e, 2) < 0) ::_exit(125);
        // The user changes only after the files are open, so a child run as nobody can still write
        // its output into a folder closed to that user.
        if (ordinary && !becomeOrdinaryUser()) ::_exit(125);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
}

ChildProcess::~ChildProcess() {
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        waitFor(pid_);
    }
}

void ChildProcess::kill(int signal) {
    if (pid_ > 0) ::kill(pid_, signal);
}

ProcessResult ChildProcess::wait() {
    const int status = waitFor(pid_);
    // Once reaped, the pid may be given to another process; -1 turns kill() and the destructor
    // into no-ops.
    pid_ = -1;
    ProcessResult result = resultOf(status);
    result.out = readAll(outFile_);
    result.err = readAll(errFile_);
    result.output = result.out + result.err;
    std::error_code ec;
    fs::remove(outFile_, ec);
    fs::remove(errFile_, ec);
    return result;
}

bool ordinaryUserAvailable() {
    // Tried once per process and remembered. When the user change fails, inChild returns its
    // bracketed message, which does not match.
    static const bool available = inChild([] { return std::string("ordinary"); }, true) == "ordinary";
    return available;
}

std::string inChild(const std::function<std::string()>& body, bool ordinaryUser) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) throw std::runtime_error("pipe failed");
    const pid_t pid = ::fork();
    if (pid < 0) throw std::runtime_error("fork failed");
    if (pid == 0) {
        ::close(pipeEnds[0]);
        if (ordinaryUser && !becomeOrdinaryUser()) ::_exit(125);
        std::string said;
        try {
            said = body();
        } catch (const std::exception& e) {
            said = std::string("<threw: ") + e.what() + ">";
        }
        // A pipe may take only part of the text: if 65536 of 100000 bytes go through, the next
        // round sends the other 34464.
        for (std::size_t done = 0; done < said.size();) {
            const ssize_t n = ::write(pipeEnds[1], said.data() + done, said.size() - done);
            if (n <= 0) break;
            done += static_cast<std::size_t>(n);
        }
        ::_exit(0);
    }
    ::close(pipeEnds[1]);
    std::string said;
    char buffer[4096];
    ssize_t n;
    // Read to the end before waiting for the child: with the order swapped, a text larger than the
    // pipe holds would leave both sides waiting. The end shows up only because the parent closed
    // its own write end above.
    while ((n = ::read(pipeEnds[0], buffer, sizeof buffer)) != 0) {
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) break;
        said.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(pipeEnds[0]);
    const ProcessResult end = resultOf(waitFor(pid));
    // Tested before the code, which stays -1 after a signal and would otherwise be reported as an
    // exit.
    if (end.signal) return "<died of signal " + std::to_string(end.signal) + ">";
    if (end.code == 125) return "<cannot run as an ordinary user>";
    if (end.code != 0) return "<exited " + std::to_string(end.code) + ">";
    return said;
}

}  // namespace sim
