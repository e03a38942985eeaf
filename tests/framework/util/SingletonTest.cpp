// The generic once-per-run component: found, made, or refused after quitting began.
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/core/Statics.h"
#include "framework/util/Singleton.h"
#include "support/Sim.h"

namespace {

// Checks the generic singleton through an empty Keeper type. With two copies in the scene the
// first one spawned is returned and the surplus is logged; with none, a persistent object is made.
// Once a copy is destroyed, lookups are refused by way of a static flag, which would carry over
// into later tests if the StaticReset did not clear it.
struct Keeper : Singleton<Keeper> {};
const engine::StaticReset resetKeeper{[] { Keeper::applicationIsQuitting = false; }};

TEST(Singleton, FindsTheSceneCopyThenRefusesOnceOneIsDestroyed) {
    sim::Sim sim;
    auto a = engine::Object::create("A");
    a->addComponent<Keeper>();
    engine::Object& first = engine::spawn(std::move(a));
    auto b = engine::Object::create("B");
    b->addComponent<Keeper>();
    engine::spawn(std::move(b));
    EXPECT_EQ(Keeper::Instance(), first.getComponent<Keeper>());
    EXPECT_TRUE(sim.logged("there should never be more than 1 singleton"));
    EXPECT_TRUE(sim.logged("[Singleton] Using instance already created: A"));
    engine::destroy(first);
    sim.frames(1);
    // B is still in the scene, so null here is a refusal and not a failed search.
    EXPECT_EQ(Keeper::Instance(), nullptr);
    EXPECT_TRUE(sim.logged("[Singleton] Instance 'Keeper' already destroyed on application quit."));
}

TEST(Singleton, MakesAPersistentOneWhenTheSceneHasNone) {
    sim::Sim sim;
    Keeper* made = Keeper::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->object().name(), "~Keeper");
    EXPECT_TRUE(made->object().isPersistent());
    EXPECT_EQ(Keeper::Instance(), made);
}

}  // namespace
