// Routines at the edges: stopping a routine that awaits another, and an App torn down mid-routine.
#include <gtest/gtest.h>

#include <memory>

#include "support/Sim.h"

using engine::Object;
using engine::Routine;

namespace {

class Nested : public engine::Component {
public:
    int ticks = 0;
    bool* startedInDisable = nullptr;  // set by a routine the component starts from onDisable

    Routine outer() { co_await inner(); }
    Routine inner() {
        for (;;) {
            ++ticks;
            co_await nextFrame();
        }
    }
    // Touches its component when the routine's frame is freed.
    struct Guard {
        Nested* owner;
        ~Guard() { ++owner->ticks; }
    };
    Routine guarded() {
        Guard guard{this};
        *startedInDisable = true;
        co_await wait(100.f);
    }

private:
    void onDisable() override {
        if (startedInDisable) startRoutine(guarded(), "guarded");
    }
};

Nested& spawnNested() {
    auto o = Object::create("Nested");
    auto& n = o->addComponent<Nested>();
    engine::spawn(std::move(o));
    return n;
}

TEST(CoreRoutines, StoppingARoutineByNameStopsTheRoutineItAwaits) {
    sim::Sim sim;
    Nested& n = spawnNested();
    n.startRoutine(n.outer(), "outer");
    sim.frames(2);
    const int ticks = n.ticks;
    EXPECT_GT(ticks, 0);
    n.stopRoutine("outer");
    EXPECT_FALSE(n.isRunningRoutine("outer"));
    sim.frames(3);
    EXPECT_EQ(n.ticks, ticks);
}

TEST(CoreRoutines, AnAppTornDownStartsNoRoutineFromTheHooksItRuns) {
    bool started = false;
    {
        sim::Sim sim;
        Nested& n = spawnNested();
        n.startedInDisable = &started;
        n.invoke("nothing", 5.f);
        sim.frames(1);
        n.startRoutine(n.outer(), "outer");  // pending at teardown, freed before its component
    }
    // Such a routine would outlive its component and touch it when freed (ASan tells).
    EXPECT_FALSE(started);
}

}  // namespace
