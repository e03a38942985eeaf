/*
 * Pins the order in which objects hear their hooks through spawning, scene loads and switches,
 * activation, copying and destruction. Objects carry a Recorder, which writes its hooks to a
 * journal shared by all of them, and the tests compare that journal with an exact list. Creation
 * and enabling happen inside the call that causes them, while start waits for a frame and
 * destruction for the end of one. A test therefore has to run frames between an action and a check
 * of its delayed effects.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "support/Sim.h"
#include "tests/engine/core/Recorder.h"

using namespace enginetest;
using engine::Object;

namespace {

class Lifecycle : public ::testing::Test {
protected:
    // The journal is a static list that outlives a test, so lines left by an earlier one must go
    // first.
    void SetUp() override { journal().clear(); }
    sim::Sim sim;
};

// The optional out pointer is filled before the spawn, so it is already set while the creation
// hooks run. The component belongs to the object and dies with it.
Object& spawnRecorded(const std::string& name, Recorder** out = nullptr) {
    auto o = Object::create(name);
    auto& r = o->addComponent<Recorder>();
    if (out) *out = &r;
    return engine::spawn(std::move(o));
}

TEST_F(Lifecycle, CreationRunsInsideTheCallAndStartBeforeTheFirstFrame) {
    auto o = Object::create("A");
    auto& rec = o->addComponent<Recorder>();
    // An object instantiated during creation is created at once too, inside that call.
    rec.whenCreated = [](Recorder&) {
        journal().push_back("spawning B");
        spawnRecorded("B");
        journal().push_back("spawned B");
    };
    engine::spawn(std::move(o));
    // B is created and enabled in full before A is enabled, because A's onCreate has to return
    // first.
    EXPECT_EQ(journal(), (std::vector<std::string>{"A.create", "spawning B", "B.create", "B.enable", "spawned B",
                                                   "A.enable"}));
    // Spawning runs the creation hooks but no frame.
    EXPECT_EQ(rec.frames, 0);
    sim.frames(1);
    // The first six lines were checked above; this looks at what the frame added.
    EXPECT_EQ((std::vector<std::string>(journal().begin() + 6, journal().end())),
              (std::vector<std::string>{"B.start", "A.start"}));  // in the order they were enabled
    EXPECT_EQ(rec.frames, 1);
}

TEST_F(Lifecycle, SceneLoadCreatesEverythingBeforeAnyStart) {
    engine::SceneManager::registerScene("TwoObjects", [] {
        for (const char* name : {"X", "Y"}) {
            auto o = Object::create(name);
            o->addComponent<Recorder>();
            engine::spawn(std::move(o));
        }
    });
    sim.load("TwoObjects");
    sim.frames(1);
    // Both objects are created and enabled before either starts, so an onStart may count on the
    // other objects of its scene.
    EXPECT_EQ(journal(), (std::vector<std::string>{"X.create", "X.enable", "Y.create", "Y.enable", "X.start", "Y.start"}));
}

TEST_F(Lifecycle, SwitchDestroysTheOutgoingSceneBeforeTheIncomingExists) {
    engine::SceneManager::registerScene("First", [] {
        auto o = Object::create("Old");
        o->addComponent<Recorder>();
        engine::spawn(std::move(o));
        auto keep = Object::create("Kept");
        keep->addComponent<Recorder>();
        // Marked to outlive the switch. Its Recorder should then stay silent, which is why no
        // "Kept" line appears in the journal below.
        engine::dontDestroyOnLoad(engine::spawn(std::move(keep)));
    });
    engine::SceneManager::registerScene("Second", [] {
        // Marks when the builder runs, so its place after "Old.destroy" can be seen.
        journal().push_back("building Second");
        auto o = Object::create("New");
        o->addComponent<Recorder>();
        engine::spawn(std::move(o));
    });
    sim.load("First");
    sim.frames(1);
    journal().clear();
    engine::SceneManager::loadScene("Second");
    EXPECT_EQ(sim.scene(), "First");  // loads happen at the end of the frame
    sim.frames(1);
    // "New.start" is missing because the switch comes at the end of the frame; the new object
    // starts in the next one.
    EXPECT_EQ(journal(), (std::vector<std::string>{"Old.disable", "Old.destroy", "building Second", "New.create",
                                                   "New.enable"}));
    EXPECT_EQ(sim.scene(), "Second");
    EXPECT_NE(sim.find("Kept"), nullptr);
    EXPECT_EQ(sim.find("Old"), nullptr);
}

TEST_F(Lifecycle, RefReadsAbsentOnceItsTargetIsDestroyed) {
    Recorder* rec = nullptr;
    Object& o = spawnRecorded("Doomed", &rec);
    engine::Ref<Object> objectRef(o);
    engine::Ref<Recorder> componentRef(rec);
    // A reference converted to the base type must follow the same target and read absent together
    // with the one it came from.
    engine::Ref<engine::Component> baseRef = componentRef;
    engine::destroy(o);
    EXPECT_TRUE(objectRef);  // destroy is deferred to the end of the frame
    sim.frames(1);
    EXPECT_FALSE(objectRef);
    EXPECT_FALSE(componentRef);
    EXPECT_FALSE(baseRef);
    EXPECT_EQ(journal().back(), "Doomed.destroy");
}

TEST_F(Lifecycle, InactiveObjectIsCreatedOnFirstActivationOnly) {
    auto detached = Object::create("Sleeper");
    // Switched off while still detached, so the spawn below finds it inactive and runs none of its
    // hooks.
    detached->setActive(false);
    auto& rec = detached->addComponent<Recorder>();
    Object& o = engine::spawn(std::move(detached));
    sim.frames(2);
    EXPECT_TRUE(journal().empty());
    EXPECT_EQ(engine::find("Sleeper"), nullptr);  // scene search sees active objects only
    o.setActive(true);
    // The delayed creation runs inside setActive, just as it would inside spawn.
    EXPECT_EQ(journal(), (std::vector<std::string>{"Sleeper.create", "Sleeper.enable"}));
    sim.frames(1);
    EXPECT_EQ(rec.frames, 1);
    // Switching off and on again gives a disable and an enable, but no second create or start.
    o.setActive(false);
    o.setActive(true);
    sim.frames(1);
    EXPECT_EQ(journal(), (std::vector<std::string>{"Sleeper.create", "Sleeper.enable", "Sleeper.start",
                                                   "Sleeper.disable", "Sleeper.enable"}));
}

TEST_F(Lifecycle, DeactivatingAParentStopsFramesOfItsChildren) {
    auto parent = Object::create("Parent");
    // The reference stays good after the move below: the owning pointer changes hands, the objects
    // stay where they are.
    auto& child = parent->createChild("Child");
    auto& rec = child.addComponent<Recorder>();
    Object& p = engine::spawn(std::move(parent));
    sim.frames(1);
    p.setActive(false);
    // The child's own flag is untouched; it counts as inactive through its parent alone.
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_TRUE(child.activeSelf());
    sim.frames(3);
    // One frame ran before the parent was switched off, and the three after it must add nothing.
    EXPECT_EQ(rec.frames, 1);
    // Child search sees inactive children; scene search does not.
    EXPECT_EQ(p.findDeep("Child"), &child);
    EXPECT_EQ(p.findChild("Child"), &child);
    EXPECT_EQ(engine::find("Child"), nullptr);
}

TEST_F(Lifecycle, InstantiateCopiesTheTreeWithFreshComponents) {
    auto proto = Object::create("Proto");
    proto->setTag("Pickup");
    proto->transform().setLocalPosition({1, 2, 3});
    proto->createChild("Inner").addComponent<Recorder>();
    // The position passed here replaces the template's own (1, 2, 3). glm::quat takes w first, so
    // (1, 0, 0, 0) is no rotation.
    Object& copy = engine::instantiate(*proto, glm::vec3(0, 0, 10), glm::quat(1, 0, 0, 0));
    EXPECT_EQ(copy.tag(), "Pickup");
    EXPECT_EQ(copy.transform().position(), glm::vec3(0, 0, 10));
    auto* inner = copy.findChild("Inner");
    ASSERT_NE(inner, nullptr);
    // Sharing the component would tie the state of a copy to its template.
    EXPECT_NE(inner->getComponent<Recorder>(), proto->findChild("Inner")->getComponent<Recorder>());
    EXPECT_EQ(journal(), (std::vector<std::string>{"Inner.create", "Inner.enable"}));
    EXPECT_TRUE(journal().size() == 2);  // the template itself never hears hooks
}

}  // namespace
