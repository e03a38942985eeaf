// The frame loop calls each per-frame hook only on components that override it; what it learns
// about one type must never cost another type, a subclass or a copy its calls or their order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/Sim.h"

namespace {

std::vector<std::string>& calls() {
    static std::vector<std::string> lines;
    return lines;
}

class Quiet : public engine::Component {};

class FrameOnly : public engine::Component {
protected:
    void onFrame() override { calls().push_back(name() + ".frame"); }
};

class LateOnly : public engine::Component {
protected:
    void onLateFrame() override { calls().push_back(name() + ".late"); }
};

// Overrides what its base leaves alone.
class LateAndStep : public LateOnly {
protected:
    void onPhysicsStep() override { calls().push_back(name() + ".step"); }
};

engine::Object& spawnWith(const std::string& name, const std::function<void(engine::Object&)>& add) {
    auto o = engine::Object::create(name);
    add(*o);
    return engine::spawn(std::move(o));
}

TEST(HookLists, EachHookReachesWhatOverridesItInCreationOrderThroughCopiesAndToggles) {
    sim::Sim sim;
    calls().clear();
    spawnWith("a", [](engine::Object& o) { o.addComponent<FrameOnly>(); });
    spawnWith("b", [](engine::Object& o) {
        o.addComponent<Quiet>();
        o.addComponent<LateOnly>();
    });
    engine::Object& c = spawnWith("c", [](engine::Object& o) { o.addComponent<LateAndStep>(); });
    sim.frames(2, 0.02f);  // one physics step a frame
    calls().clear();
    sim.frames(1, 0.02f);
    EXPECT_EQ(calls(), (std::vector<std::string>{"c.step", "a.frame", "b.late", "c.late"}));

    // Copies of types the loop has learned about, made after it learned.
    engine::instantiate(c).setName("d");
    spawnWith("e", [](engine::Object& o) {
        o.addComponent<LateOnly>();
        o.addComponent<FrameOnly>();
    });
    engine::find("a")->getComponent<FrameOnly>()->setEnabled(false);
    sim.frames(1, 0.02f);
    calls().clear();
    sim.frames(1, 0.02f);
    EXPECT_EQ(calls(), (std::vector<std::string>{"c.step", "d.step", "e.frame", "b.late", "c.late", "d.late", "e.late"}));

    engine::find("a")->getComponent<FrameOnly>()->setEnabled(true);
    engine::find("b")->setActive(false);
    calls().clear();
    sim.frames(1, 0.02f);
    EXPECT_EQ(calls(), (std::vector<std::string>{"c.step", "d.step", "a.frame", "e.frame", "c.late", "d.late", "e.late"}));
}

}  // namespace
