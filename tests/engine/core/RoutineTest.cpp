/*
 * Checks coroutines that a component runs across frames: when they resume after each kind of wait,
 * how one awaits another, and what stops them. Runner's routines leave a line in a list each time
 * they get past a wait. The fixture spawns one Runner and runs a frame; the tests then start a
 * routine, advance the simulated clock and compare the list.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "support/Sim.h"

using engine::Object;
using engine::Routine;

namespace {

class Runner : public engine::Component {
public:
    std::vector<std::string> steps;
    bool flag = false;
    // Registers the routine under a name, which is what starting, stopping and asking by name go
    // by.
    void onCreate() override { routine("named", &Runner::named); }

    Routine waits() {
        steps.push_back("begin");
        co_await wait(1.f);
        steps.push_back("after 1s");
        co_await waitRealtime(1.f);
        steps.push_back("after 1s real");
    }
    Routine zero() {
        steps.push_back("zero begin");
        co_await wait(0.f);
        steps.push_back("zero end");
    }
    Routine named() {
        // This has no end of its own: it adds a tick each frame until it is stopped from outside.
        for (;;) {
            steps.push_back("tick");
            co_await nextFrame();
        }
    }
    Routine child() {
        co_await wait(0.5f);
        steps.push_back("child done");
    }
    Routine parent() {
        // Suspends the parent until the child has run to its end, so "child done" comes before
        // "parent done".
        co_await child();
        steps.push_back("parent done");
        // Holds the routine until the flag turns true; the test sets it from outside between
        // frames.
        co_await until([this] { return flag; });
        steps.push_back("flag seen");
    }
};

class Routines : public ::testing::Test {
protected:
    Routines() {
        auto o = Object::create("Runner");
        runner = &o->addComponent<Runner>();
        object = &engine::spawn(std::move(o));
        sim.frames(1);
    }
    sim::Sim sim;
    Runner* runner = nullptr;
    Object* object = nullptr;
};

TEST_F(Routines, RunAtOnceToTheFirstWaitThenOnScaledAndRealTime) {
    runner->startRoutine(runner->waits());
    EXPECT_EQ(runner->steps, std::vector<std::string>{"begin"});
    // 0.9 s is short of the one-second wait, and the next 0.2 carry it past.
    sim.seconds(0.9f);
    EXPECT_EQ(runner->steps.size(), 1u);
    sim.seconds(0.2f);
    EXPECT_EQ(runner->steps.back(), "after 1s");
    // A real-time wait goes on at time scale 0.
    engine::Time::setTimeScale(0.f);
    sim.realSeconds(1.1f);
    EXPECT_EQ(runner->steps.back(), "after 1s real");
}

TEST_F(Routines, WaitOfZeroResumesOnTheNextFrame) {
    runner->startRoutine(runner->zero());
    EXPECT_EQ(runner->steps.back(), "zero begin");
    sim.frames(1);
    EXPECT_EQ(runner->steps.back(), "zero end");
}

TEST_F(Routines, StopWhenTheObjectIsDeactivatedAndByName) {
    runner->startRoutine("named");
    EXPECT_TRUE(runner->isRunningRoutine("named"));
    sim.frames(2);
    // One tick ran inside startRoutine and one in each of the two frames.
    EXPECT_EQ(runner->steps.size(), 3u);
    object->setActive(false);
    object->setActive(true);
    // Activating the object again does not revive a routine that deactivation stopped, so the
    // count stays at 3.
    sim.frames(3);
    EXPECT_EQ(runner->steps.size(), 3u);
    EXPECT_FALSE(runner->isRunningRoutine("named"));
    runner->startRoutine("named");
    runner->stopRoutine("named");
    sim.frames(2);
    // The fourth tick ran inside startRoutine, before the stop; the two frames after it add
    // nothing.
    EXPECT_EQ(runner->steps.size(), 4u);
}

TEST_F(Routines, AwaitAChildRoutineAndAPredicate) {
    runner->startRoutine(runner->parent());
    // Long enough for the child's half second. The parent then waits on the flag, so the list
    // holds two lines.
    sim.seconds(0.6f);
    EXPECT_EQ(runner->steps, (std::vector<std::string>{"child done", "parent done"}));
    runner->flag = true;
    sim.frames(1);
    EXPECT_EQ(runner->steps.back(), "flag seen");
}

TEST_F(Routines, DestroyingTheObjectEndsItsRoutines) {
    runner->startRoutine(runner->waits());
    // The routine is suspended in its first wait at this point, with its resume time still ahead.
    engine::destroy(*object);
    sim.seconds(3.f);  // nothing resumes on the freed component
    EXPECT_EQ(sim.find("Runner"), nullptr);
}

}  // namespace
