/*
 * Plays one level from the lobby to its end and prints the result as a single line. The two option
 * readers turn text into RideOptions, then runRide waits for the lobby, has enterRide tap through
 * it, and alternates the autopilot's step with a frame until an end panel shows. The outcome is
 * "cleared", "over" or "stuck in" some state; being stuck returns 1, while the other two return
 * what the runner's finish gives. Progress is read from static game state and the store, so the
 * steps must keep their order.
 */
#include "app/RideCommand.h"

#include <algorithm>
#include <cstdio>
#include <ostream>

#include "app/Autopilot.h"
#include "app/Numbers.h"
#include "app/Runner.h"
#include "engine/core/Input.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "combat/enemies/EnemyReport.h"
#include "combat/weapons/weaponAI.h"
#include "frontend/tracks/TracksManager.h"
#include "ride/level/endlessmodeGraphics.h"

namespace app {
namespace {
constexpr int kFramesPerSecond = 60;
// How long the lobby and the loading window may take, in real seconds.
constexpr float kLobbySeconds = 30.f;
// A ride whose clock crawls (stopped, or slowed for good) gives up after this many times its
// limit in real time.
constexpr double kRealTimeAllowance = 5.0;

bool shown(const char* name) {
    const engine::Object* o = engine::find(name);
    return o && o->activeInHierarchy();
}

const std::string& scene() { return engine::SceneManager::activeScene(); }

// Counts the limit in frames, so 30 seconds means at most 1800 of them. The condition is tested
// before each frame: if it holds already, none runs. The last call tells success from a timeout or
// a quit.
template <class Done>
bool runUntil(engine::App& app, Done done, float realSeconds) {
    for (int i = 0; i < static_cast<int>(realSeconds * kFramesPerSecond) && !done() && !app.hasQuit(); ++i) app.frame();
    return done();
}

// As a player picks a level: a daily calendar the lobby opens is closed, the play button opens the
// level panel, the track's button and the level's cell choose, and the play button again plays; a
// bonus level first shows its notice, played from the notice's button.
void enterRide(engine::App& app, const RideOptions& options, int global) {
    // Fifteen frames, a quarter of a second, let each tap take effect before the next one or the
    // next look at the screen.
    const auto settle = [&app] { app.runFrames(kFramesPerSecond / 4); };
    settle();  // the lobby's pop-ups come a tenth of a second after it opens
    if (shown("DailyBonusPanel")) {
        app.tap("Button_DailyClose");
        settle();
    }
    app.tap("Button_Play");
    settle();
    // Written once the panel has made the first-run keys; the taps below show them on the panel.
    app.store().setString(TracksManager::LevelUnlockedKey(global), "true");
    app.store().setString("SelectedTrack", options.track);
    app.store().setInt("levels", global);
    // A negative gun means none was asked for; 0 is a gun like the others.
    if (options.gun >= 0) {
        // As the garage equips it, with the lobby's first-run counters for a save that lacks them.
        app.store().setInt("pistolSelect", options.gun);
        constexpr std::pair<const char*, int> kFirstRun[] = {{"shields", 3}, {"helmets", 3}, {"boosts", 3},
                                                             {"timers", 3},  {"ammos", 80},  {"missile", 20}};
        // Only absent keys are filled: a save holding 0 ammos keeps its 0.
        for (const auto& [key, value] : kFirstRun)
            if (!app.store().hasKey(key)) app.store().setInt(key, value);
    }
    app.tap("Track_" + options.track);
    settle();
    app.tap("Level_" + std::to_string(options.level));
    settle();
    // One press may only bring up the notice, so each round looks again at which button to tap. It
    // stops as soon as loading shows or the scene changes, and after four presses at the latest.
    for (int press = 0; press < 4 && scene() == "Start" && !shown("Loading"); ++press) {
        app.tap(shown("Button_IndicationOk") ? "Button_IndicationOk" : "Button_Play");
        settle();
    }
    // The result is not needed here, as runRide checks the scene itself.
    runUntil(app, [] { return scene() != "Start"; }, kLobbySeconds);
}

// The game mode alone does not end the ride: its panel must be showing too, so frames keep running
// between the two. With no level object the ride counts as still going, which leaves the time
// limits to stop it.
bool ended() {
    const endlessmodeGraphics* level = endlessmodeGraphics::instance.get();
    if (!level) return false;
    const auto showing = [](const engine::Ref<engine::Object>& o) { return o && o->activeInHierarchy(); };
    if (endlessmodeGraphics::gameMode == "LevelComplete") return showing(level->levelCompletePanel);
    if (endlessmodeGraphics::gameMode == "GameOver") return showing(level->gameOverPanel);
    return false;
}

// The zeros are what gets printed when the ride never starts; only the two level numbers are set
// before then.
struct Tally {
    int global = 0;
    int real = 0;
    float distance = 0.f;
    long long coins = 0;
    int knockouts = 0;
    double seconds = 0.0;
    long long frames = 0;
    int shots = 0, hits = 0;
    EnemyTally enemies;
};

void print(std::ostream& out, const std::string& outcome, const Tally& t) {
    // snprintf cuts the text at the buffer's size; the outcome goes straight to the stream and is
    // not bound by it.
    char line[320];
    std::snprintf(line, sizeof line,
                  " level %d real %d distance %.2f m coins %lld knockouts %d time %.2f s frames %lld shots %d hits %d"
                  " jeep %d cars %d gangsters %d",
                  t.global, t.real, static_cast<double>(t.distance), t.coins, t.knockouts, t.seconds, t.frames, t.shots,
                  t.hits, t.enemies.jeep, t.enemies.cars, t.enemies.gangsters);
    out << outcome << line << "\n";
}
}  // namespace

std::optional<std::string> readRideOptions(const std::string& level, const std::string& track,
                                           const std::string& maxSeconds, RideOptions& options) {
    std::uint64_t n = 0;
    if (!parseWhole(level, 16, n) || n < 1) return "--level: expected the level of a track, 1 to 16";
    const auto& names = TracksManager::trackNames;
    if (std::find(names.begin(), names.end(), track) == names.end())
        return "--track: expected one of beach, city, desert, town, port, canyon";
    double seconds = 0.0;
    if (!parseNumber(maxSeconds, seconds) || seconds <= 0.0 || seconds > mostSeconds)
        return "--max-seconds: expected a number of game seconds above 0, at most 3600";
    // Options are written only after all three texts pass, so an error leaves them untouched.
    options.level = static_cast<int>(n);
    options.track = track;
    options.maxSeconds = seconds;
    return std::nullopt;
}

std::optional<std::string> readGun(const std::string& gun, RideOptions& options) {
    std::uint64_t n = 0;
    if (!parseWhole(gun, 8, n)) return "--gun: expected a gun, 0 to 8";
    options.gun = static_cast<int>(n);
    return std::nullopt;
}

int runRide(Runner& runner, const RideOptions& options, std::ostream& out) {
    engine::App& app = runner.app();
    Tally tally;
    // Levels are numbered on across the tracks: if a track starts at 17, its level 3 is 19.
    tally.global = TracksManager::GetTrackStartLevel(options.track) + options.level - 1;
    tally.real = options.level;
    runUntil(app, [] { return scene() == "Start"; }, kLobbySeconds);
    enterRide(app, options, tally.global);
    // The ride's scene is "desert" whichever track was picked. Comparing the stored level as well
    // catches a ride that started on a different one.
    if (scene() != "desert" || app.store().getInt("levels", 0) != tally.global) {
        print(out, "stuck in " + scene(), tally);
        runner.finish();
        return 1;
    }

    // Taken after the lobby, so only the ride's own change counts: 500 before and 620 after give
    // 120 coins.
    const int money = app.store().getInt("PlayerMoney", 0);
    const double startedAt = engine::Time::timeExact();
    const std::int64_t firstFrame = engine::Time::frameCount();
    const double realStart = engine::Time::realtimeExact();
    // Runs once, on either way out and before the runner finishes. Where the level or the weapon
    // object is gone, the fields read from it stay at zero.
    const auto measure = [&] {
        if (const endlessmodeGraphics* level = endlessmodeGraphics::instance.get()) tally.distance = level->distanceRidden();
        tally.coins = static_cast<long long>(app.store().getInt("PlayerMoney", 0)) - money;
        tally.knockouts = endlessmodeGraphics::crashedOpponent;
        tally.seconds = engine::Time::timeExact() - startedAt;
        tally.frames = engine::Time::frameCount() - firstFrame;
        tally.enemies = tallyEnemies();
        if (const weaponAI* combat = weaponAI::Instance.get()) {
            tally.shots = combat->shotsAtTarget;
            tally.hits = combat->hitsOnTarget;
        }
    };

    Autopilot pilot({options.combat, options.revive, options.gun >= 0});
    // The end is tested before the limits, so a ride that finishes on the very frame its time runs
    // out still counts as finished.
    while (!ended()) {
        // With a limit of 120, the ride stops after 120 seconds of game time or 600 of real time,
        // whichever comes first.
        const bool overTime = engine::Time::timeExact() - startedAt > options.maxSeconds ||
                              engine::Time::realtimeExact() - realStart > options.maxSeconds * kRealTimeAllowance;
        if (overTime || scene() != "desert" || app.hasQuit()) {
            measure();
            // Within the ride the game mode tells more than the scene, whose name would be the
            // same each time.
            const std::string state = scene() == "desert" ? endlessmodeGraphics::gameMode : scene();
            print(out, "stuck in " + state, tally);
            runner.finish();
            return 1;
        }
        // The pilot acts first, so its taps and tilt are in place for the frame that follows.
        pilot.step(app);
        app.frame();
    }
    measure();
    // The tilt is shared input state, and the pilot's last steer would otherwise stay set.
    engine::Input::setTilt(0.f);
    print(out, endlessmodeGraphics::gameMode == "LevelComplete" ? "cleared" : "over", tally);
    return runner.finish();
}

}  // namespace app
