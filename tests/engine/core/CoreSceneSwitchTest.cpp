// Scene switches and scene builders in the edge cases: spawning while a scene goes, trees arranged
// while a scene is built, loads requested while the next scene is being created.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "support/Sim.h"
#include "tests/engine/core/Recorder.h"

using namespace enginetest;
using engine::Object;
using engine::SceneManager;

namespace {

using Journal = std::vector<std::string>;

// Runs a test's callback from inside a lifecycle hook. A callback left unset is skipped, because
// calling an empty std::function throws.
class Hooked : public engine::Component {
public:
    std::function<void()> whenCreated, whenDisabled, whenDestroyed;

private:
    void onCreate() override {
        if (whenCreated) whenCreated();
    }
    void onDisable() override {
        if (whenDisabled) whenDisabled();
    }
    void onDestroy() override {
        if (whenDestroyed) whenDestroyed();
    }
};

// The Recorder puts the object's whole life in the journal, so a test can see that it was both
// created and destroyed.
void spawnDebris() {
    auto debris = Object::create("Debris");
    debris->addComponent<Recorder>();
    engine::spawn(std::move(debris));
}

TEST(CoreSceneSwitch, WhatTheOutgoingSceneSpawnsAsItGoesGoesWithIt) {
    for (const bool inDestroy : {false, true}) {
        SCOPED_TRACE(inDestroy ? "spawned in onDestroy" : "spawned in onDisable");
        sim::Sim sim;
        SceneManager::registerScene("CoreLeaving", [inDestroy] {
            auto o = Object::create("Bomb");
            // The conditional below yields an lvalue, so a single assignment fills whichever of
            // the two callbacks this pass is about.
            auto& hooked = o->addComponent<Hooked>();
            (inDestroy ? hooked.whenDestroyed : hooked.whenDisabled) = spawnDebris;
            engine::spawn(std::move(o));
        });
        SceneManager::registerScene("CoreNext", [] { engine::spawn(Object::create("Calm")); });
        sim.load("CoreLeaving");
        sim.frames(1);
        // The journal is static and outlives the Sim. Without this the second pass would still
        // hold the four lines of the first.
        journal().clear();
        // This asks for the switch; the switch itself comes at the end of the frame run next, and
        // that is when Bomb's hook spawns the debris.
        SceneManager::loadScene("CoreNext");
        sim.frames(1);
        EXPECT_EQ(sim.scene(), "CoreNext");
        EXPECT_EQ(sim.find("Debris"), nullptr);
        // There is no "Debris.start": the object is created and enabled inside the spawn call,
        // then goes with its scene before a frame could start it.
        EXPECT_EQ(journal(), (Journal{"Debris.create", "Debris.enable", "Debris.disable", "Debris.destroy"}));
    }
}

TEST(CoreSceneSwitch, TreesArrangedWhileASceneIsBuiltGoLiveOnceAndKeepTheirParents) {
    sim::Sim sim;
    engine::Resources::registerTemplate("Test/Badge", [] {
        auto badge = Object::create("Badge");
        badge->addComponent<Recorder>();
        return badge;
    });
    SceneManager::registerScene("CoreArranged", [] {
        Object& canvas = engine::spawn(Object::create("Canvas"));
        auto panel = Object::create("Panel");
        panel->addComponent<Recorder>();
        // After the move the local pointer no longer owns the panel, so its transform is reached
        // through the reference that spawn returns.
        engine::spawn(std::move(panel)).transform().setParent(&canvas.transform());
        engine::instantiate(*engine::Resources::load("Test/Badge"), &canvas.transform());
    });
    journal().clear();
    sim.load("CoreArranged");
    sim.frames(1);
    Object* canvas = sim.find("Canvas");
    ASSERT_NE(canvas, nullptr);
    Object* panel = canvas->findChild("Panel");
    Object* badge = canvas->findChild("Badge");
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(badge, nullptr);
    // Moving under the canvas must neither drop an object from the frame loop nor enter it twice;
    // either would make this 0 or 2 after one frame.
    EXPECT_EQ(panel->getComponent<Recorder>()->frames, 1);
    EXPECT_EQ(badge->getComponent<Recorder>()->frames, 1);
    // One create and one enable for each object: a second pair would mean that setting the parent
    // had been taken for a new activation.
    EXPECT_EQ(journal(), (Journal{"Panel.create", "Panel.enable", "Badge.create", "Badge.enable", "Panel.start",
                                  "Badge.start"}));
}

TEST(CoreSceneSwitch, ALoadAskedForWhileTheNextSceneIsCreatedWaitsForTheEndOfTheNextFrame) {
    for (const bool async : {false, true}) {
        SCOPED_TRACE(async ? "entered by an asynchronous load" : "entered by a load");
        sim::Sim sim;
        SceneManager::registerScene("CoreHome", [] { engine::spawn(Object::create("Home")); });
        SceneManager::registerScene("CoreGate", [] {
            auto o = Object::create("Porter");
            o->addComponent<Recorder>();
            // The request comes from onCreate, so it arrives while the switch into CoreGate is
            // still under way.
            o->addComponent<Hooked>().whenCreated = [] { SceneManager::loadScene("CoreBeyond"); };
            engine::spawn(std::move(o));
        });
        SceneManager::registerScene("CoreBeyond", [] { engine::spawn(Object::create("Far")); });
        sim.load("CoreHome");
        if (async) SceneManager::loadSceneAsync("CoreGate");
        else SceneManager::loadScene("CoreGate");
        // The two kinds of load may take a different number of frames, so the test waits for the
        // scene rather than counting frames.
        sim.runUntil([&] { return sim.scene() == "CoreGate"; }, 1.f);
        ASSERT_EQ(sim.scene(), "CoreGate");
        // Drops the create and enable lines of the entry, leaving what the one further frame adds.
        journal().clear();
        sim.frames(1);
        EXPECT_EQ(sim.scene(), "CoreBeyond");
        // "Porter.start" shows that CoreGate got a frame of its own. Had the request been served
        // within the same switch, Porter would have gone without starting.
        EXPECT_EQ(journal(), (Journal{"Porter.start", "Porter.disable", "Porter.destroy"}));
    }
}

}  // namespace
