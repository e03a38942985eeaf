#include "app/Runner.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "engine/core/Input.h"
#include "engine/store/KeyValueStore.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Describe.h"
#include "engine/ui/Screen.h"
#include "scenes/SceneCatalogue.h"
#include "app/RunnerHooks.h"

namespace app {
namespace fs = std::filesystem;

namespace {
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

bool parseNumber(const std::string& text, double& value) {
    try {
        std::size_t used = 0;
        value = std::stod(text, &used);
        return used == text.size();
    } catch (const std::exception&) {
        return false;
    }
}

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
    // Prove it is writable before the game relies on it.
    const fs::path probe = folder / ".write-test";
    {
        std::ofstream test(probe);
        if (!test) throw std::runtime_error("cannot write to data folder " + folder.string());
    }
    fs::remove(probe, ec);
    return folder;
}
}  // namespace

fs::path defaultDataFolder() {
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
    engine::Log::setSink([verbose, errStream](engine::LogLevel level, const std::string& line) {
        if (verbose || level == engine::LogLevel::Error) *errStream << "log " << engine::toString(level) << ": " << line << "\n";
    });
    applyDeviceSettings(options_);
}

Runner::~Runner() {
    engine::Log::setSink({});
}

void Runner::boot() { app_->loadSceneNow(scenes::firstScene()); }

void Runner::finish() {
    if (app_->hasQuit()) return;
    app_->quit();
    app_->frame();
}

void Runner::show() { app_->describe(out_); }

int Runner::runAndShow(float seconds) {
    app_->runRealSeconds(seconds);
    if (app_->hasQuit()) {
        out_ << "application quit\n";
        return 0;
    }
    show();
    finish();
    return 0;
}

int Runner::play(std::istream& script, const std::string& scriptName) {
    std::string raw;
    int number = 0;
    while (std::getline(script, raw)) {
        ++number;
        const std::string line = trim(raw);
        if (line.empty() || line[0] == '#') continue;
        if (auto failure = runLine(line)) {
            err_ << scriptName << ":" << number << ": " << line << ": " << failure->message << "\n";
            return failure->exitCode;
        }
        if (app_->hasQuit()) {
            out_ << "application quit\n";
            return 0;
        }
    }
    finish();
    return 0;
}

std::optional<Runner::Failure> Runner::runLine(const std::string& line) {
    const auto words = splitWords(line, 2);
    const std::string& action = words[0];
    const std::string rest = words.size() > 1 ? words[1] : "";
    auto bad = [](std::string why) { return Failure{2, std::move(why)}; };
    auto failed = [](std::string why) { return Failure{1, std::move(why)}; };
    double value = 0;

    if (action == "wait") {
        if (!parseNumber(rest, value) || value < 0) return bad("expected a number of seconds");
        app_->runRealSeconds(static_cast<float>(value));
    } else if (action == "frames") {
        if (!parseNumber(rest, value) || value < 0 || value != static_cast<int>(value)) return bad("expected a whole number of frames");
        app_->runFrames(static_cast<int>(value));
    } else if (action == "tap") {
        if (auto failure = tap(rest)) return failure;
        app_->frame();
    } else if (action == "tilt") {
        if (!parseNumber(rest, value) || value < -1 || value > 1) return bad("expected a tilt between -1 and 1");
        engine::Input::setTilt(static_cast<float>(value));
    } else if (action == "key") {
        engine::Key key;
        if (!engine::parseKey(rest, key)) return bad("unknown key \"" + rest + "\"");
        engine::Input::pressKey(key);
        app_->frame();
    } else if (action == "video") {
        if (!scriptVideo(rest)) return bad("expected: video ready or video none");
    } else if (action == "show") {
        if (!rest.empty()) return bad("show takes nothing after it");
        show();
    } else if (action == "expect") {
        const auto parts = splitWords(rest, 3);
        if (parts.empty()) return bad("expect what? (scene, text or key)");
        if (parts[0] == "scene") {
            if (parts.size() != 2) return bad("expected: expect scene NAME");
            const std::string& seen = engine::SceneManager::activeScene();
            if (seen != parts[1]) return failed("the scene is \"" + seen + "\"");
        } else if (parts[0] == "text") {
            if (parts.size() != 3) return bad("expected: expect text NAME TEXT");
            engine::Object* object = engine::find(parts[1]);
            if (!object) return failed("nothing on screen is named \"" + parts[1] + "\"");
            const auto text = app_->textOf(*object);
            if (!text) return failed("\"" + parts[1] + "\" shows no text");
            if (*text != parts[2]) return failed("\"" + parts[1] + "\" shows \"" + *text + "\"");
        } else if (parts[0] == "key") {
            if (parts.size() != 3) return bad("expected: expect key KEY VALUE");
            const auto entries = app_->store().entries();
            const engine::StoreEntry* found = nullptr;
            for (const auto& e : entries)
                if (e.key == parts[1]) found = &e;
            if (!found) return failed("the save has no key \"" + parts[1] + "\"");
            const std::string seen = engine::formatValue(found->value);
            if (seen != parts[2]) return failed("the key holds " + seen);
        } else {
            return bad("expect what? (scene, text or key)");
        }
    } else {
        return bad("unknown action \"" + action + "\"");
    }
    return std::nullopt;
}

// `tap NAME` aims at the centre of the named widget; `tap X Y` taps a point of the screen.
std::optional<Runner::Failure> Runner::tap(const std::string& what) {
    if (what.empty()) return Failure{2, "expected the name of what to tap, or X Y in screen pixels"};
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
    if (!result.coveredBy.empty())
        return Failure{1, "\"" + what + "\" is covered: a finger there lands on \"" + result.coveredBy + "\""};
    if (!result.taken) return Failure{1, "nothing on screen named \"" + what + "\" takes a tap"};
    return std::nullopt;
}

void printStore(const fs::path& dataFolder, std::ostream& out) {
    const fs::path file = storePath(dataFolder);
    if (!fs::exists(file)) {
        out << "no save file at " << file.string() << "\n";
        return;
    }
    auto store = engine::KeyValueStore::openFile(file);
    for (const auto& entry : store->entries())
        out << entry.key << " " << engine::toString(entry.kind) << " " << engine::formatValue(entry.value) << "\n";
}

}  // namespace app
