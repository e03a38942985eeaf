// The frame loop's own cost: per-frame hooks of many components and pending delayed calls.
// Goal: the frame hook at 10,000 components under 12 ns a component.
#include <benchmark/benchmark.h>

#include "engine/core/App.h"
#include "engine/core/Object.h"

namespace {

class Ticker : public engine::Component {
public:
    int ticks = 0;
    void onCreate() override { method("tick", &Ticker::tick); }
    void onFrame() override { ++ticks; }
    void tick() { ++ticks; }
};

void BM_ComponentFrames(benchmark::State& state) {
    engine::App app;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        auto o = engine::Object::create("Ticker");
        o->addComponent<Ticker>();
        engine::spawn(std::move(o));
    }
    app.frame();
    for (auto _ : state) app.frame();
    state.SetItemsProcessed(state.iterations() * count);
    state.counters["ns_per_component_call"] =
        benchmark::Counter(static_cast<double>(state.iterations() * count), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ComponentFrames)->Arg(1000)->Arg(10000);

// Components that override no per-frame hook (markers, holders of settings) beside 1,000 tickers:
// the loop should not pay for them.
class Marker : public engine::Component {};

void BM_FramesWithIdleComponents(benchmark::State& state) {
    engine::App app;
    for (int i = 0; i < 1000; ++i) {
        auto o = engine::Object::create("Ticker");
        o->addComponent<Ticker>();
        engine::spawn(std::move(o));
    }
    for (int i = 0; i < 9000; ++i) {
        auto o = engine::Object::create("Marker");
        o->addComponent<Marker>();
        engine::spawn(std::move(o));
    }
    app.frame();
    for (auto _ : state) app.frame();
}
BENCHMARK(BM_FramesWithIdleComponents);

// 1,000 components plus 200 delayed calls due every frame (repeating at the frame length).
void BM_DelayedCalls(benchmark::State& state) {
    engine::App app;
    std::vector<Ticker*> tickers;
    for (int i = 0; i < 1000; ++i) {
        auto o = engine::Object::create("Ticker");
        tickers.push_back(&o->addComponent<Ticker>());
        engine::spawn(std::move(o));
    }
    for (int i = 0; i < 200; ++i) tickers[static_cast<std::size_t>(i)]->invokeRepeating("tick", 0.f, 1.f / 60.f);
    app.frame();
    for (auto _ : state) app.frame();
    state.SetItemsProcessed(state.iterations() * 200);
}
BENCHMARK(BM_DelayedCalls);

// 1,000 components with nothing pending, to take the component share out of the line above.
void BM_FrameBaseline(benchmark::State& state) {
    engine::App app;
    for (int i = 0; i < 1000; ++i) {
        auto o = engine::Object::create("Ticker");
        o->addComponent<Ticker>();
        engine::spawn(std::move(o));
    }
    app.frame();
    for (auto _ : state) app.frame();
}
BENCHMARK(BM_FrameBaseline);

}  // namespace

BENCHMARK_MAIN();
