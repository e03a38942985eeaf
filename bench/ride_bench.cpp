// A ride as the runner rides it: the desert scene on real level 10 (its busiest grid: 22 obstacles
// over 1.2 km, with cars), steered by the autopilot fighting the two rivals. One ride frame under way, and a whole level
// from loading the scene to its level-complete ending; both report frames and game seconds per
// real second.
// Goal: a ride frame under 100 µs, so a whole level rides in well under a second.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/Autopilot.h"
#include "engine/core/App.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/store/KeyValueStore.h"
#include "ride/bike/tiltControl.h"
#include "ride/level/endlessmodeGraphics.h"
#include "scenes/SceneCatalogue.h"

namespace {

constexpr int kLevel = 10;
constexpr app::Autopilot::Options kFighting{true, false};

std::unique_ptr<engine::App> rideApp() {
    static const bool registered = [] {
        scenes::registerAll();
        return true;
    }();
    (void)registered;
    engine::AppOptions options;
    options.store = engine::KeyValueStore::inMemory();
    options.store->setInt("levels", kLevel);
    auto app = std::make_unique<engine::App>(std::move(options));
    app->loadSceneNow("desert");
    return app;
}

bool riding() { return endlessmodeGraphics::gameMode == "Idle"; }

// Through the intro sweep, to where the autopilot steers.
void pastTheIntro(engine::App& app, app::Autopilot& pilot) {
    while (!tiltControl::startTiltAfterCam) {
        pilot.step(app);
        app.frame();
    }
}

void reportRates(benchmark::State& state, double frames, double gameSeconds) {
    state.counters["frames_per_s"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
    state.counters["game_s_per_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
}

void BM_RideFrameLevel10(benchmark::State& state) {
    auto app = rideApp();
    app::Autopilot pilot(kFighting);
    pastTheIntro(*app, pilot);
    double gameSeconds = 0.0;
    for (auto _ : state) {
        if (!riding()) {
            // The finish came: a new ride, outside the timing.
            state.PauseTiming();
            app.reset();
            app = rideApp();
            pilot = app::Autopilot(kFighting);
            pastTheIntro(*app, pilot);
            state.ResumeTiming();
        }
        const double before = engine::Time::timeExact();
        pilot.step(*app);
        app->frame();
        gameSeconds += engine::Time::timeExact() - before;
    }
    reportRates(state, static_cast<double>(state.iterations()), gameSeconds);
}
BENCHMARK(BM_RideFrameLevel10)->Unit(benchmark::kMicrosecond);

void BM_WholeLevel10(benchmark::State& state) {
    double frames = 0.0, gameSeconds = 0.0;
    for (auto _ : state) {
        auto app = rideApp();
        app::Autopilot pilot(kFighting);
        const std::int64_t first = engine::Time::frameCount();
        while (endlessmodeGraphics::gameMode != "LevelComplete" && engine::Time::time() < 600.f) {
            pilot.step(*app);
            app->frame();
        }
        if (endlessmodeGraphics::gameMode != "LevelComplete") state.SkipWithError("the level was not cleared");
        frames += static_cast<double>(engine::Time::frameCount() - first);
        gameSeconds += engine::Time::timeExact();
    }
    reportRates(state, frames, gameSeconds);
}
BENCHMARK(BM_WholeLevel10)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
