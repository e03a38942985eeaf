#pragma once
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/App.h"

namespace app {

class ScriptReader;

struct RunnerOptions {
    std::filesystem::path dataFolder;
    std::uint32_t seed = 1;
    std::string language;  // the device's system language; empty keeps the default
    bool verbose = false;
};

// Boots the game headless over the save file in the data folder and drives it.
class Runner {
public:
    // Throws std::runtime_error with a one-line message when the data folder or save is unusable.
    explicit Runner(RunnerOptions options, std::ostream& out, std::ostream& err);
    ~Runner();

    void boot();
    // Runs a script; returns the exit code (0 done or quit, 1 failed expectation, 2 bad or unreadable
    // script or a save that failed).
    int play(ScriptReader& script);
    // Frames for `seconds` of real time, then prints the screen.
    int runAndShow(float seconds);
    // Lets the game quit the way an app closing does (hooks, save); returns the exit code.
    int finish();

    engine::App& app() { return *app_; }

private:
    struct Failure {
        int exitCode;
        std::string message;
    };
    std::optional<Failure> runLine(const std::string& line);
    std::optional<Failure> tap(const std::string& what);
    std::optional<Failure> type(const std::string& what);
    void show();
    int afterQuit(bool announce);

    RunnerOptions options_;
    std::ostream& out_;
    std::ostream& err_;
    std::unique_ptr<engine::App> app_;
};

// Prints the save file's keys, kinds and values; throws std::runtime_error when unreadable.
void printStore(const std::filesystem::path& dataFolder, std::ostream& out);
std::filesystem::path defaultDataFolder();
std::filesystem::path storePath(const std::filesystem::path& dataFolder);

}  // namespace app
