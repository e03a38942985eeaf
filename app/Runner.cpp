/*
 * Drives a headless engine::App through a script or a timed run and turns the outcome into an exit
 * code. The constructor prepares the data folder, store, app and log sink; boot then loads the
 * first scene, after which play or runAndShow takes over. play trims each script line and gives it
 * to runLine, which splits off the action and passes taps and typing on to tap and type. Those
 * three return nothing on success, or a Failure whose exit code play hands back. Runs that reach
 * their end go through afterQuit, where unsaved store changes turn success into 2.
 */
#include "app/Runner.h"

#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "engine/core/Input.h"
#include "engine/store/KeyValueStore.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Describe.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Screen.h"
#include "scenes/SceneCatalogue.h"
#include "app/Numbers.h"
#include "app/RunnerHooks.h"
#include "app/ScriptReader.h"

namespace app {
namespace fs = std::filesystem;

namespace {
// Only spaces separate words, and a run of them counts as one gap. With maxParts 2, "expect text
// Title Well  done" gives "expect" and "text Title Well  done"; splitting that again with 3 gives
// "text", "Title" and "Well  done", the double space kept. An empty or all-space line gives no
// parts.
std::vector<std::string> splitWords(const std::string& line, std::size_t maxParts) {
    // The last part keeps the rest of the line, spaces and all.
    std::vector<std::string> parts;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && line[i] == ' ') ++i;
        if (i >= line.size()) break;
        if (parts.size() + 1 == maxParts) {
            parts.push_back(line.substr(i));
            break;
        }
        std::size_t j = line.find(' ', i);
        if (j == std::string::npos) j = line.size();
        parts.push_back(line.substr(i, j - i));
        i = j;
    }
    return parts;
}

// A message quoting what a script said, as far as its start: BEFORE"TEXT"AFTER. Built by appending,
// which also keeps the optimiser's false alarms about overlapping copies away.
std::string quoting(std::string before, const std::string& text, const std::string& after = "") {
    before += '"';
    before += startOf(text);
    before += '"';
    before += after;
    return before;
}

// A script's TEXT, where "\\n" stands for a line break.
std::string withLineBreaks(const std::string& text) {
    std::string out;
    // A backslash and an n, two characters in the script, become one line break, so Well\ndone
    // shrinks from ten characters to nine. A backslash before another character, or at the very
    // end, stays as it is.
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

// Carriage returns go too, so a script with CRLF line ends reads the same as one with plain
// newlines.
std::string trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return "";
    const auto e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

fs::path ensureDataFolder(const fs::path& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) throw std::runtime_error("cannot use data folder " + folder.string() + ": " + ec.message());
    // Prove it is writable before the game relies on it, under a name no file of the user's can have.
    std::string probe = (folder / ".write-test-XXXXXX").string();
    // mkstemp writes the name it chose over the X's in probe, so the unlink below removes exactly
    // the file made here.
    const int fd = ::mkstemp(probe.data());
    if (fd < 0)
        throw std::runtime_error("cannot write to data folder " + folder.string() + ": " +
                                 std::generic_category().message(errno));
    ::close(fd);
    ::unlink(probe.c_str());
    return folder;
}
}  // namespace

fs::path defaultDataFolder() {
    // A variable that is set but empty counts as unset. With only HOME=/home/rider the result is
    // /home/rider/.local/share/bikegame; with neither variable the folder is relative to the
    // working directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "bikegame";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/bikegame";
    return fs::path("bikegame-data");
}

fs::path storePath(const fs::path& dataFolder) { return dataFolder / "prefs.sqlite"; }

Runner::Runner(RunnerOptions options, std::ostream& out, std::ostream& err)
    : options_(std::move(options)), out_(out), err_(err) {
    ensureDataFolder(options_.dataFolder);
    std::unique_ptr<engine::KeyValueStore> store;
    try {
        store = engine::KeyValueStore::openFile(storePath(options_.dataFolder));
    } catch (const engine::StoreError& e) {
        // Rethrown as the exception type the header promises, so callers need not know about
        // StoreError.
        throw std::runtime_error(e.what());
    }
    scenes::registerAll();
    engine::AppOptions appOptions;
    appOptions.seed = options_.seed;
    appOptions.store = std::move(store);
    appOptions.dataFolder = options_.dataFolder;
    appOptions.assetsFolder = assetsFolder();
    app_ = std::make_unique<engine::App>(std::move(appOptions));
    const bool verbose = options_.verbose;
    std::ostream* errStream = &err_;
    // The sink serves the whole process and holds a plain pointer to the error stream, so that
    // stream must outlive the runner. Without verbose, only lines at Error level get through.
    engine::Log::setSink([verbose, errStream](engine::LogLevel level, const std::string& line) {
        if (verbose || level == engine::LogLevel::Error) *errStream << "log " << engine::toString(level) << ": " << line << "\n";
    });
    applyDeviceSettings(options_);
}

Runner::~Runner() {
    // This body runs before the members are destroyed, so what app_ logs while being torn down no
    // longer goes to this runner's stream.
    engine::Log::setSink({});
}

void Runner::boot() { app_->loadSceneNow(scenes::firstScene()); }

int Runner::finish() {
    // A game that has already quit by itself is not asked again. Otherwise one frame runs after
    // quit() before the store is checked for unsaved changes.
    if (!app_->hasQuit()) {
        app_->quit();
        app_->frame();
    }
    return afterQuit(false);
}

// A save that failed at quit keeps its changes unsaved, and its error is already printed, naming the
// file: the run then fails rather than look as if it kept the player's progress.
int Runner::afterQuit(bool announce) {
    if (app_->store().hasUnsavedChanges()) return 2;
    // announce is true where the game ended the run by itself and false from finish, so only a
    // quit the runner did not ask for is printed.
    if (announce) out_ << "application quit\n";
    return 0;
}

void Runner::show() { app_->describe(out_); }

int Runner::runAndShow(float seconds) {
    app_->runRealSeconds(seconds);
    if (app_->hasQuit()) return afterQuit(true);
    show();
    return finish();
}

int Runner::play(ScriptReader& script) {
    std::string raw;
    // The count covers blank lines and # lines too, so the number in a message matches the line in
    // the script file.
    for (int number = 1;; ++number) {
        const ScriptReader::Result read = script.next(raw);
        if (read == ScriptReader::Result::End) break;
        if (read == ScriptReader::Result::Error) {
            err_ << script.name() << ":" << number << ": " << script.error() << "\n";
            return 2;
        }
        const std::string line = trim(raw);
        // Trimming came first, so an indented # still marks a comment. Skipping blank lines here
        // also gives runLine the non-empty line it needs.
        if (line.empty() || line[0] == '#') continue;
        if (auto failure = runLine(line)) {
            err_ << script.name() << ":" << number << ": " << startOf(line) << ": " << failure->message << "\n";
            // The first failure ends the run at once, without going through finish, so the app is
            // not asked to quit.
            return failure->exitCode;
        }
        if (app_->hasQuit()) return afterQuit(true);
    }
    return finish();
}

std::optional<Runner::Failure> Runner::runLine(const std::string& line) {
    const auto words = splitWords(line, 2);
    // Needs a line with at least one character that is not a space, which play ensures; otherwise
    // words would be empty here.
    const std::string& action = words[0];
    const std::string rest = words.size() > 1 ? words[1] : "";
    // Exit code 2 is for a line that is wrongly written, 1 for a well-formed one that the game's
    // state does not satisfy.
    auto bad = [](std::string why) { return Failure{2, std::move(why)}; };
    auto failed = [](std::string why) { return Failure{1, std::move(why)}; };
    double value = 0;

    if (action == "wait") {
        if (!parseNumber(rest, value) || value < 0 || value > mostSeconds)
            return bad("expected a number of seconds from 0 to " + std::to_string(static_cast<int>(mostSeconds)));
        app_->runRealSeconds(static_cast<float>(value));
    } else if (action == "frames") {
        if (!parseNumber(rest, value) || value < 0 || value > static_cast<double>(mostFrames) ||
            value != std::floor(value))
            return bad("expected a whole number of frames from 0 to " + std::to_string(mostFrames));
        app_->runFrames(static_cast<int>(value));
    } else if (action == "tap") {
        if (auto failure = tap(rest)) return failure;
        // One frame runs after the finger, so the next script line sees the game after it has had
        // a turn to react.
        app_->frame();
    } else if (action == "type") {
        if (auto failure = type(rest)) return failure;
        app_->frame();
    } else if (action == "tilt") {
        if (!parseNumber(rest, value) || value < -1 || value > 1) return bad("expected a tilt from -1 to 1");
        // No frame runs here, so the script needs a later line that does, such as wait or frames,
        // for the ride to go on under the new tilt.
        engine::Input::setTilt(static_cast<float>(value));
    } else if (action == "key") {
        engine::Key key;
        if (!engine::parseKey(rest, key)) return bad(quoting("unknown key ", rest));
        engine::Input::pressKey(key);
        app_->frame();
    } else if (action == "clock") {
        if (!parseNumber(rest, value) || value < 0 || value > mostClockHours)
            return bad("expected a number of hours from 0 to " + std::to_string(static_cast<int>(mostClockHours)));
        scriptClock(value);
    } else if (action == "video") {
        if (!scriptVideo(rest)) return bad("expected: video ready or video none");
    } else if (action == "show") {
        if (!rest.empty()) return bad("show takes nothing after it");
        show();
    } else if (action == "expect") {
        const auto parts = splitWords(rest, 3);
        if (parts.empty()) return bad("expect what? (scene, text or key)");
        if (parts[0] == "scene") {
            // The split allows three parts, so a scene name with a space in it, as in "expect
            // scene Main Menu", arrives as three and is refused rather than cut short.
            if (parts.size() != 2) return bad("expected: expect scene NAME");
            const std::string& seen = engine::SceneManager::activeScene();
            if (seen != parts[1]) return failed("the scene is \"" + seen + "\"");
        } else if (parts[0] == "text") {
            if (parts.size() != 3) return bad("expected: expect text NAME TEXT");
            engine::Object* object = engine::find(parts[1]);
            if (!object) return failed(quoting("nothing on screen is named ", parts[1]));
            const auto text = app_->textOf(*object);
            if (!text) return failed(quoting("", parts[1], " shows no text"));
            if (*text != withLineBreaks(parts[2])) return failed(quoting("", parts[1], " shows " + engine::describeQuoted(*text)));
        } else if (parts[0] == "key") {
            if (parts.size() != 3) return bad("expected: expect key KEY VALUE");
            // This local must stay alive until the value is formatted below, because found points
            // into it.
            const auto entries = app_->store().entries();
            const engine::StoreEntry* found = nullptr;
            for (const auto& e : entries)
                if (e.key == parts[1]) found = &e;
            if (!found) return failed(quoting("the save has no key ", parts[1]));
            // The comparison is made on the same text that printStore writes for a value, so an
            // expected value can be copied from the store command's output.
            const std::string seen = engine::formatValue(found->value);
            if (seen != parts[2]) return failed("the key holds " + seen);
        } else {
            return bad("expect what? (scene, text or key)");
        }
    } else {
        return bad(quoting("unknown action ", action));
    }
    return std::nullopt;
}

// `tap NAME` aims at the centre of the named widget; `tap X Y` taps a point of the screen.
std::optional<Runner::Failure> Runner::tap(const std::string& what) {
    if (what.empty()) return Failure{2, "expected the name of what to tap, or X Y in screen pixels"};
    // Room for three words lets a longer text be told from a point: "120 340" is a point, while
    // "120 340 5" has three words and is looked up as a name, as is any pair that is not two
    // numbers.
    const auto words = splitWords(what, 3);
    double x = 0, y = 0;
    if (words.size() == 2 && parseNumber(words[0], x) && parseNumber(words[1], y)) {
        const bool onScreen = std::isfinite(x) && std::isfinite(y) && x >= 0 && y >= 0 &&
                              x <= engine::Screen::width() && y <= engine::Screen::height();
        if (!onScreen)
            return Failure{2, "expected a point on the screen: X 0.." + engine::describeNumber(engine::Screen::width()) +
                                  ", Y 0.." + engine::describeNumber(engine::Screen::height())};
        app_->tapAt(static_cast<float>(x), static_cast<float>(y));
        return std::nullopt;
    }
    const engine::TapResult result = app_->tap(what);
    // Checked before taken, because naming the widget in the way tells more than saying that the
    // tap was not taken.
    if (!result.coveredBy.empty())
        return Failure{1, quoting("", what, " is covered: a finger there lands on \"" + result.coveredBy + "\"")};
    if (!result.taken) return Failure{1, quoting("nothing on screen named ", what, " takes a tap")};
    return std::nullopt;
}

// `type NAME TEXT`: a finger on the input field NAME gives it the keyboard, and TEXT (the rest of the
// line, nothing for an empty field) is typed over what it held.
std::optional<Runner::Failure> Runner::type(const std::string& what) {
    const auto words = splitWords(what, 2);
    if (words.empty()) return Failure{2, "expected: type NAME TEXT"};
    const std::string& name = words[0];
    engine::Object* object = engine::find(name);
    engine::InputField* field = object ? object->getComponent<engine::InputField>() : nullptr;
    if (!field) return Failure{1, quoting("nothing on screen named ", name, " takes typing")};
    // The field was looked up first, so a name without an input field fails before any finger goes
    // down. name is a single word, so tap cannot mistake it for a point.
    if (auto failure = tap(name)) return failure;
    // Focus is tested after the tap and before typing, so no text goes to a field that the tap
    // failed to focus. Without a TEXT an empty string is typed.
    if (!field->isFocused() || !field->type(words.size() > 1 ? words[1] : std::string()))
        return Failure{1, quoting("", name, " takes no typing now")};
    return std::nullopt;
}

void printStore(const fs::path& dataFolder, std::ostream& out) {
    const fs::path file = storePath(dataFolder);
    std::error_code ec;
    // Only a definite "does not exist" counts as no save. When the check itself fails, ec is set
    // and control goes on to readFile instead of claiming that there is no file.
    if (!fs::exists(file, ec) && !ec) {
        out << "no save file at " << file.string() << "\n";
        return;
    }
    // Read only: a save in a read-only folder or on a read-only mount still prints.
    for (const auto& entry : engine::KeyValueStore::readFile(file))
        out << entry.key << " " << engine::toString(entry.kind) << " " << engine::formatValue(entry.value) << "\n";
}

}  // namespace app
