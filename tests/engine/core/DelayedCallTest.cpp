/*
 * Checks calls scheduled by method name on a component: when they run, how they are cancelled, and
 * what becomes of them at time scale zero, on an inactive object and after destruction. Caller
 * registers its methods under their names when it is created and then records every call with its
 * frame number. The fixture spawns one Caller and runs a frame before the test body, so a test
 * schedules calls, advances the simulated clock and reads the record.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "support/Sim.h"

using engine::Object;

namespace {

class Caller : public engine::Component {
public:
    std::vector<std::pair<std::string, std::int64_t>> calls;  // method, frame
    void onCreate() override {
        // A call by name finds its method through this registration. onCreate runs inside spawn,
        // so the names are known before a test body begins.
        method("ping", &Caller::ping);
        method("pong", &Caller::pong);
    }
    void ping() { calls.emplace_back("ping", engine::Time::frameCount()); }
    void pong() { calls.emplace_back("pong", engine::Time::frameCount()); }
    int count(const std::string& name) const {
        int n = 0;
        // The comparison adds 1 for a match and 0 otherwise.
        for (auto& c : calls) n += c.first == name;
        return n;
    }
};

class DelayedCalls : public ::testing::Test {
protected:
    DelayedCalls() {
        auto o = Object::create("Caller");
        caller = &o->addComponent<Caller>();
        object = &engine::spawn(std::move(o));
        sim.frames(1);
    }
    // As a member it is built before the constructor body runs, which needs it for spawning and
    // for the first frame.
    sim::Sim sim;
    Caller* caller = nullptr;
    Object* object = nullptr;
};

TEST_F(DelayedCalls, ZeroDelayRunsOnTheNextFrameNeverInsideTheCall) {
    const auto frame = engine::Time::frameCount();
    caller->invoke("ping", 0.f);
    EXPECT_TRUE(caller->calls.empty());
    EXPECT_TRUE(caller->isInvoking("ping"));
    sim.frames(1);
    ASSERT_EQ(caller->calls.size(), 1u);
    // Zero delay still means the following frame, so a caller can finish its own work before the
    // method runs.
    EXPECT_EQ(caller->calls[0].second, frame + 1);
    EXPECT_FALSE(caller->isInvoking("ping"));
}

TEST_F(DelayedCalls, SameNameTwiceRunsTwiceAndCancelByNameRemovesBoth) {
    caller->invoke("ping", 0.5f);
    caller->invoke("ping", 0.7f);
    caller->invoke("pong", 0.5f);
    sim.seconds(1.f);
    EXPECT_EQ(caller->count("ping"), 2);
    caller->invoke("ping", 0.5f);
    caller->invoke("ping", 0.7f);
    caller->invoke("pong", 0.5f);
    caller->cancelInvoke("ping");
    EXPECT_FALSE(caller->isInvoking("ping"));
    EXPECT_TRUE(caller->isInvoking("pong"));
    sim.seconds(1.f);
    // Still the two from the first round, while "pong" reaches 2 with one call from each round:
    // the cancel touched just the given name.
    EXPECT_EQ(caller->count("ping"), 2);
    EXPECT_EQ(caller->count("pong"), 2);
}

TEST_F(DelayedCalls, WaitAtTimeScaleZeroAndRunOnScaledTime) {
    caller->invoke("ping", 1.f);
    engine::Time::setTimeScale(0.f);
    // Five real seconds at scale 0 add no scaled time, so the whole second is still to wait.
    sim.realSeconds(5.f);
    EXPECT_TRUE(caller->calls.empty());
    engine::Time::setTimeScale(0.5f);
    // 1.9 real seconds at half speed make 0.95 scaled, just short of the delay; the next 0.2 bring
    // it to 1.05.
    sim.realSeconds(1.9f);
    EXPECT_TRUE(caller->calls.empty());
    sim.realSeconds(0.2f);
    EXPECT_EQ(caller->count("ping"), 1);
}

TEST_F(DelayedCalls, KeepRunningOnAnInactiveObjectAndEndWithTheComponent) {
    caller->invoke("ping", 0.1f);
    object->setActive(false);
    sim.seconds(0.2f);
    EXPECT_EQ(caller->count("ping"), 1);
    caller->invokeRepeating("pong", 0.1f, 0.1f);
    // Due at 0.1, 0.2 and 0.3; the fourth at 0.4 lies beyond the 0.35 run here, which keeps the
    // count clear of rounding.
    sim.seconds(0.35f);
    EXPECT_EQ(caller->count("pong"), 3);
    engine::Ref<Caller> ref(caller);
    engine::destroy(*object);
    sim.seconds(1.f);
    EXPECT_FALSE(ref);  // and nothing ran on the freed component (ASan would tell)
}

TEST_F(DelayedCalls, RepeatingCallCatchesUpWhenItsPeriodIsShorterThanAFrame) {
    caller->invokeRepeating("ping", 0.f, 0.005f);
    // Takes in the first call at delay zero, so that the count below starts from a running
    // repetition.
    sim.frames(1);
    const int first = caller->count("ping");
    sim.frames(6);  // 0.1 s at 1/60 s a frame: twenty more due times
    EXPECT_NEAR(caller->count("ping") - first, 20, 1);
    // Without a name it cancels all pending calls of the component.
    caller->cancelInvoke();
    EXPECT_FALSE(caller->isInvoking());
}

TEST_F(DelayedCalls, UnknownNameIsLoggedNotACrash) {
    caller->invoke("noSuchMethod", 0.f);
    sim.frames(1);
    EXPECT_TRUE(sim.logged("method \"noSuchMethod\" not found on \"Caller\""));
}

}  // namespace
