/*
 * Checks the services around the object loop: scene loading, physics steps, clocks, resets of
 * static state, the random generator, input and resources. Each Sim stands for a fresh app, so a
 * test registers the scenes or templates it needs, advances frames by hand and reads the engine's
 * state or its log. A frame lasts 1/60 s, and the expected counts and times follow from that.
 */
#include <gtest/gtest.h>

#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "support/Sim.h"
#include "tests/engine/core/Recorder.h"

using engine::Object;
using namespace enginetest;

namespace {

sim::SimOptions makeSeeded(std::uint32_t seed) {
    sim::SimOptions o;
    o.seed = seed;
    return o;
}

int counterStatic = 0;
// Puts the counter back to 0 for a fresh app; the last check of the Statics test relies on it.
const engine::StaticReset resetCounter{[] { counterStatic = 0; }};

// Each scene holds one object with a name of its own, so a search by name tells which scene is
// live.
void registerPair() {
    engine::SceneManager::registerScene("Alpha", [] { engine::spawn(Object::create("InAlpha")); });
    engine::SceneManager::registerScene("Beta", [] { engine::spawn(Object::create("InBeta")); });
}

TEST(Scenes, HeldActivationStopsAtNinetyPercent) {
    sim::Sim sim;
    registerPair();
    sim.load("Alpha");
    auto load = engine::SceneManager::loadSceneAsync("Beta");
    load->allowSceneActivation = false;
    sim.frames(30);
    // The load is ready but held: it stays at 0.9 however many frames pass, and the old scene
    // remains active.
    EXPECT_FLOAT_EQ(load->progress(), 0.9f);
    EXPECT_FALSE(load->isDone());
    EXPECT_EQ(sim.scene(), "Alpha");
    load->allowSceneActivation = true;
    // With the hold lifted, one frame is enough to switch.
    sim.frames(1);
    EXPECT_TRUE(load->isDone());
    EXPECT_FLOAT_EQ(load->progress(), 1.f);
    EXPECT_EQ(sim.scene(), "Beta");
    EXPECT_NE(sim.find("InBeta"), nullptr);
    EXPECT_EQ(sim.find("InAlpha"), nullptr);
}

TEST(Scenes, ALoadThatAnotherReplacesEndsWithTheReplacingSwitch) {
    sim::Sim sim;
    registerPair();
    sim.load("Alpha");
    auto held = engine::SceneManager::loadSceneAsync("Beta");
    held->allowSceneActivation = false;
    sim.frames(5);
    engine::SceneManager::loadScene("Alpha");
    sim.frames(1);
    // The held load counts as done although Beta was not entered, so code that waits for it does
    // not wait forever.
    EXPECT_TRUE(held->isDone());
    EXPECT_EQ(sim.scene(), "Alpha");
}

TEST(Scenes, ReloadBuildsTheActiveSceneAnewAndUnknownScenesAreLogged) {
    sim::Sim sim;
    registerPair();
    sim.load("Alpha");
    // The rebuilt object has the same name, so a reference to the first one is needed to show that
    // it was replaced.
    engine::Ref<Object> first(sim.find("InAlpha"));
    engine::SceneManager::reloadActiveScene();
    sim.frames(1);
    EXPECT_FALSE(first);
    EXPECT_NE(sim.find("InAlpha"), nullptr);
    engine::SceneManager::loadScene("Nowhere");
    sim.frames(1);
    // Asking for an unknown scene leaves the active one in place.
    EXPECT_EQ(sim.scene(), "Alpha");
    EXPECT_TRUE(sim.logged("scene \"Nowhere\" is not registered"));
}

TEST(Physics, StepsComeFromAccumulatedScaledTime) {
    sim::Sim sim;
    auto o = Object::create("Stepper");
    auto& rec = o->addComponent<Recorder>();
    engine::spawn(std::move(o));
    sim.frames(60);  // one second at the default 0.02 s step
    // One second divided by 0.02 gives 50; the margin of one covers a step that falls on either
    // side of the last frame by rounding.
    EXPECT_NEAR(rec.physicsSteps, 50, 1);
    const int before = rec.physicsSteps;
    engine::Time::setFixedDeltaTime(0.004f);
    sim.frames(60);
    // A step of 0.004 s is shorter than a frame, so about four have to run in each frame to reach
    // 250 in a second.
    EXPECT_NEAR(rec.physicsSteps - before, 250, 1);  // five times as many
    engine::Time::setTimeScale(0.f);
    const int paused = rec.physicsSteps;
    sim.frames(60);
    // At scale 0 no time builds up, so not a single step may run; hence no margin.
    EXPECT_EQ(rec.physicsSteps, paused);
    engine::Time::setTimeScale(0.2f);
    engine::Time::setFixedDeltaTime(0.02f);
    sim.frames(60);  // 0.2 s of game time
    // The 0.2 s of game time holds ten steps of 0.02 s.
    EXPECT_NEAR(rec.physicsSteps - paused, 10, 1);
}

TEST(Clocks, ScaledAndUnscaledTimeAndFrameCount) {
    sim::Sim sim;
    engine::Time::setTimeScale(0.5f);
    sim.frames(60);
    // Sixty frames are one real second, which half speed turns into 0.5; the unscaled clock still
    // shows the full second.
    EXPECT_NEAR(engine::Time::time(), 0.5f, 1e-4f);
    EXPECT_NEAR(engine::Time::unscaledTime(), 1.f, 1e-4f);
    EXPECT_NEAR(engine::Time::deltaTime(), 0.5f / 60.f, 1e-6f);
    EXPECT_EQ(engine::Time::frameCount(), 60);
}

TEST(Statics, AFreshAppStartsThemAnew) {
    {
        sim::Sim sim;
        // Left dirty on purpose. The scope ends the first app before the second one begins.
        counterStatic = 5;
    }
    sim::Sim again;
    EXPECT_EQ(counterStatic, 0);
}

TEST(RandomNumbers, TheSeedReplaysARunAndRangesKeepTheirEnds) {
    std::vector<int> first, second;
    {
        sim::Sim sim(makeSeeded(42));
        for (int i = 0; i < 20; ++i) first.push_back(engine::Random::Range(0, 3));
    }
    {
        sim::Sim sim(makeSeeded(42));
        for (int i = 0; i < 20; ++i) second.push_back(engine::Random::Range(0, 3));
    }
    EXPECT_EQ(first, second);
    // For whole numbers the upper end is left out, so Range(0, 3) gives 0, 1 or 2.
    for (int v : first) EXPECT_TRUE(v >= 0 && v < 3);
    {
        // Pinned to the standard generator's sequence, so every compiler replays the same run.
        sim::Sim sim(makeSeeded(42));
        // The two draws depend on their order: the second value follows from the first having been
        // taken.
        EXPECT_EQ(engine::Random::Range(0, 1000), 499);
        EXPECT_EQ(engine::Random::Range(-50, 50), -40);
    }
    // An empty range gives its lower end.
    EXPECT_EQ(engine::Random::Range(4, 4), 4);
    for (int i = 0; i < 100; ++i) {
        const float f = engine::Random::Range(1.f, 2.f);
        // For floats both ends are allowed.
        EXPECT_TRUE(f >= 1.f && f <= 2.f);
    }
}

TEST(InputFeed, AKeyPressIsDownForOneFrame) {
    sim::Sim sim;
    std::vector<bool> downs;
    auto o = Object::create("Listener");
    auto& rec = o->addComponent<Recorder>();
    // Asked from inside the frame hook, so the list has one entry per frame and shows how long the
    // press lasts.
    rec.whenFrame = [&](Recorder&) { downs.push_back(engine::Input::getKeyDown(engine::Key::Back)); };
    engine::spawn(std::move(o));
    sim.key(engine::Key::Back);
    sim.frames(3);
    EXPECT_EQ(downs, (std::vector<bool>{true, false, false}));
    sim.tilt(0.4f);
    sim.frames(1);
    EXPECT_FLOAT_EQ(engine::Input::acceleration().x, 0.4f);
}

TEST(ResourceLoads, TemplatesAreBuiltOnceAndMissingPathsLogged) {
    sim::Sim sim;
    int builds = 0;
    engine::Resources::registerTemplate("Test/Crate", [&] {
        ++builds;
        return Object::create("Crate");
    });
    const Object* a = engine::Resources::load("Test/Crate");
    const Object* b = engine::Resources::load("Test/Crate");
    // Both loads return the same template; the builder runs for the first one alone.
    EXPECT_EQ(a, b);
    EXPECT_EQ(builds, 1);
    // Copies are objects of their own, so changing one leaves the other and the template as they
    // were.
    Object& one = engine::instantiate(*a);
    Object& two = engine::instantiate(*a);
    EXPECT_NE(&one, &two);
    EXPECT_EQ(engine::Resources::load("Test/Missing"), nullptr);
    EXPECT_TRUE(sim.logged("resource not found: Test/Missing"));
    // A path that climbs out with ".." is refused with a message of its own, different from that
    // of a missing resource.
    EXPECT_FALSE(engine::Resources::loadText("../etc/passwd"));
    EXPECT_TRUE(sim.logged("resource path refused: ../etc/passwd"));
}

}  // namespace
