// Hooks stay paired (one onEnable per onDisable) when hooks change the tree they are called from.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "support/Sim.h"
#include "tests/engine/core/Recorder.h"

using namespace enginetest;
using engine::Object;

namespace {

using Journal = std::vector<std::string>;

struct HookCase {
    const char* what;
    // Builds the tree to spawn; may keep pointers into it for the hooks.
    std::function<std::unique_ptr<Object>()> build;
    // The whole journal in order, so an extra, missing or misplaced hook fails the case.
    Journal expected;
};

TEST(CoreHookPairing, HooksThatChangeStateDuringCreationKeepOnEnableAndOnDisablePaired) {
    const std::vector<HookCase> cases = {
        {"deactivate itself in onCreate",
         [] {
             auto o = Object::create("A");
             // Switched off before its onEnable was due, the object gets neither onEnable nor a
             // matching onDisable, so the create entry stands alone.
             o->addComponent<Recorder>().whenCreated = [](Recorder& r) { r.object().setActive(false); };
             return o;
         },
         {"A.create"}},
        {"disable itself in onCreate",
         [] {
             auto o = Object::create("A");
             o->addComponent<Recorder>().whenCreated = [](Recorder& r) { r.setEnabled(false); };
             return o;
         },
         {"A.create"}},
        {"add a component in onCreate",
         [] {
             auto o = Object::create("A");
             o->addComponent<Recorder>().whenCreated = [](Recorder& r) {
                 // Only the first Recorder carries this callback. The one it adds is created in
                 // the same pass, and both are created before either is enabled.
                 if (r.object().components().size() == 1) r.object().addComponent<Recorder>();
             };
             return o;
         },
         {"A.create", "A.create", "A.enable", "A.enable"}},
        {"activate an inactive child in onCreate",
         [] {
             auto o = Object::create("P");
             auto& child = o->createChild("C");
             child.addComponent<Recorder>();
             child.setActive(false);
             // The reference stays good after build returns, because the child belongs to the tree
             // being handed over. Its create and enable both run inside the parent's onCreate,
             // which is why they come before P.enable.
             o->addComponent<Recorder>().whenCreated = [&child](Recorder&) { child.setActive(true); };
             return o;
         },
         {"P.create", "C.create", "C.enable", "P.enable"}},
        {"enable a disabled component of a child in onCreate",
         [] {
             auto o = Object::create("P");
             auto& childRec = o->createChild("C").addComponent<Recorder>();
             childRec.setEnabled(false);
             // The component is switched on while the parent is still being created, yet it must
             // get its own onCreate before its onEnable, and each just once.
             o->addComponent<Recorder>().whenCreated = [&childRec](Recorder&) { childRec.setEnabled(true); };
             return o;
         },
         {"P.create", "C.create", "C.enable", "P.enable"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        sim::Sim sim;
        // The journal is shared between cases, so it is emptied after the new Sim is up and before
        // the spawn being measured.
        journal().clear();
        engine::spawn(c.build());
        EXPECT_EQ(journal(), c.expected);
    }
}

TEST(CoreHookPairing, ReparentingUnderAnActiveParentCreatesWhatWasNeverCreatedOnce) {
    sim::Sim sim;
    journal().clear();
    auto asleep = Object::create("Asleep");
    // S is active itself but sits under an inactive parent, so spawning runs none of its hooks.
    // The empty journal below confirms that before the move.
    asleep->setActive(false);
    Object& sleeper = asleep->createChild("S");
    // Adding a component from onCreate grows the list the hooks are being called from.
    sleeper.addComponent<Recorder>().whenCreated = [](Recorder& r) {
        if (r.object().components().size() == 1) r.object().addComponent<Recorder>();
    };
    engine::spawn(std::move(asleep));
    Object& awake = engine::spawn(Object::create("Awake"));
    EXPECT_TRUE(journal().empty());
    // The hooks run inside setParent: the journal is checked before another frame passes.
    sleeper.transform().setParent(&awake.transform());
    EXPECT_EQ(journal(), (Journal{"S.create", "S.create", "S.enable", "S.enable"}));
    sim.frames(1);
    // The Recorder added during creation must get its frame too, and neither may be called twice.
    for (auto* r : sleeper.getComponents<Recorder>()) EXPECT_EQ(r->frames, 1);
}

}  // namespace
