// The laser pointer on a test range: key T starts the beam, "Fire1" held keeps it, and what it
// hits within 100 units is logged and pushed.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/LineRenderer.h"
#include "ride/legacy/LaserScript.h"
#include "support/Sim.h"

namespace {

constexpr const char* kScene = "LaserRange";

// The pointer at (0, 1, 0) looking along +z at a loose crate 20 units away; behind it a wall just
// out of range.
void buildRange() {
    auto pointer = engine::Object::create("Laser");
    pointer->addComponent<engine::LineRenderer>().setWidth(0.05f);
    pointer->addComponent<LaserScript>();
    pointer->transform().setPosition({0.f, 1.f, 0.f});
    engine::spawn(std::move(pointer));

    auto crate = engine::Object::create("Crate");
    crate->addComponent<engine::BoxCollider>();
    crate->addComponent<engine::Rigidbody>().setUseGravity(false);
    crate->transform().setPosition({0.f, 1.f, 20.f});
    engine::spawn(std::move(crate));

    auto wall = engine::Object::create("Wall");
    wall->addComponent<engine::BoxCollider>();
    wall->transform().setPosition({0.f, 1.f, -101.f});  // its face 100.5 units away
    engine::spawn(std::move(wall));
}

struct Range {
    sim::Sim sim;
    Range() {
        engine::SceneManager::registerScene(kScene, buildRange);
        sim.load(kScene);
        sim.frames(1);
    }
    engine::Object& pointer() { return *sim.find("Laser"); }
    LaserScript& laser() { return *pointer().getComponent<LaserScript>(); }
    engine::LineRenderer& line() { return *pointer().getComponent<engine::LineRenderer>(); }
    engine::Rigidbody& crate() { return *sim.find("Crate")->getComponent<engine::Rigidbody>(); }
    bool firing() { return laser().isRunningRoutine("FireLaser"); }
    // Log lines naming the crate during the next `count` frames.
    long cratesLogged(int count) {
        const auto before = std::count(engine::Log::lines().begin(), engine::Log::lines().end(), "Crate");
        sim.frames(count);
        return std::count(engine::Log::lines().begin(), engine::Log::lines().end(), "Crate") - before;
    }
};

void expectAt(const glm::vec3& point, const glm::vec3& expected, const char* what) {
    EXPECT_NEAR(point.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(point.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(point.z, expected.z, 1e-4f) << what;
}

TEST(Laser, KeyTStartsOneBeamThatLogsAndPushesWhatItHitsUntilFireIsReleased) {
    Range range;
    engine::Key t{};
    ASSERT_TRUE(engine::parseKey("t", t));  // the runner's "key t"
    EXPECT_EQ(t, engine::Key::T);
    EXPECT_FALSE(range.line().enabled()) << "hidden from the start";

    engine::Input::holdButton("Fire1", true);
    range.sim.key(engine::Key::T);
    EXPECT_EQ(range.cratesLogged(1), 1);
    ASSERT_TRUE(range.firing());
    EXPECT_TRUE(range.line().enabled());
    expectAt(range.line().position(0), {0.f, 1.f, 0.f}, "the beam starts at the pointer");
    expectAt(range.line().position(1), {0.f, 1.f, 19.5f}, "and ends on the crate's face");

    range.sim.key(engine::Key::T);  // pressed again: the beam starts over, still one of it
    EXPECT_EQ(range.cratesLogged(1), 1);
    EXPECT_EQ(range.cratesLogged(10), 10) << "one line a frame";
    const glm::vec3 pushed = range.crate().velocity();
    EXPECT_GT(pushed.z, 0.f) << "pushed along the beam";
    // At most 10 N for a step of 0.02 s in each of the 12 frames: one beam, not two.
    EXPECT_LE(pushed.z, 12 * 10.f * 0.02f + 1e-4f);
    EXPECT_NEAR(pushed.x, 0.f, 1e-5f);
    EXPECT_NEAR(pushed.y, 0.f, 1e-5f);
    EXPECT_NEAR(glm::length(range.crate().angularVelocity()), 0.f, 1e-5f) << "pushed at its centre line";

    engine::Input::holdButton("Fire1", false);
    range.sim.frames(2);
    EXPECT_FALSE(range.firing());
    EXPECT_FALSE(range.line().enabled());
    EXPECT_EQ(range.cratesLogged(5), 0);
}

TEST(Laser, AMissReachesOneHundredUnitsAndWithoutFireTheBeamEndsAtOnce) {
    Range range;
    range.pointer().transform().setEulerAngles({0.f, 180.f, 0.f});  // at the wall just out of range
    range.sim.key(engine::Key::T);
    range.sim.frames(1);
    EXPECT_FALSE(range.firing()) << "Fire1 is not held";
    EXPECT_FALSE(range.line().enabled());

    engine::Input::holdButton("Fire1", true);
    range.sim.key(engine::Key::T);
    range.sim.frames(1);
    ASSERT_TRUE(range.firing());
    expectAt(range.line().position(1), {0.f, 1.f, -100.f}, "100 units along the beam");
    EXPECT_FALSE(range.sim.logged("Wall"));

    range.pointer().transform().setPosition({0.f, 1.f, -0.6f});  // now 99.9 units from the wall
    range.sim.frames(1);
    expectAt(range.line().position(1), {0.f, 1.f, -100.5f}, "on the wall");
    EXPECT_TRUE(range.sim.logged("Wall"));
    expectAt(range.line().position(0), {0.f, 1.f, -0.6f}, "the beam follows the pointer");
}

}  // namespace
