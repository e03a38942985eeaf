// The physics keeps world shapes between queries and refreshes only what moved: these cases pin
// that every way an object can move, change or go is still seen by the next ray or step.
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "support/Sim.h"
#include "tests/engine/physics/PhysicsKit.h"

using namespace engine;
using namespace physicskit;

namespace {

bool hitsAt(float z, int mask = LayerMask::kAll, bool triggers = false) {
    RaycastHit hit;
    return Physics::raycast({0, 5, z}, {0, -1, 0}, 10.f, mask, hit, triggers);
}

TEST(PhysicsMoved, LayerAndTriggerChangesOfAStillColliderAreSeen) {
    sim::Sim sim;
    Object& barrel = spawnBox("Barrel", {0, 0.5f, 10}, {1, 1, 1});
    const int obstacles = LayerMask::GetMask({"Obstacle"});
    sim.frames(1);
    EXPECT_FALSE(hitsAt(10, obstacles));
    barrel.setLayer(LayerMask::NameToLayer("Obstacle"));
    EXPECT_TRUE(hitsAt(10, obstacles));
    barrel.getComponent<BoxCollider>()->setTrigger(true);
    EXPECT_FALSE(hitsAt(10, obstacles));
    EXPECT_TRUE(hitsAt(10, obstacles, true));
}

TEST(PhysicsMoved, ReparentingIntoAndOutOfABodyAndTheBodysOwnMoves) {
    sim::Sim sim;
    auto car = makeBox("Car", {0, 0.5f, 0}, {1, 1, 1});
    auto& body = car->addComponent<Rigidbody>();
    body.setKinematic(true);
    Object& carObject = spawn(std::move(car));
    Object& sign = spawnBox("Sign", {0, 0.5f, 5}, {1, 1, 1});
    sim.frames(1);

    // Under the body the sign rides along when game code moves the body.
    sign.transform().setParent(&carObject.transform());
    EXPECT_TRUE(hitsAt(5));
    carObject.transform().setPosition({0, 0.5f, 100});
    EXPECT_FALSE(hitsAt(5));
    EXPECT_TRUE(hitsAt(105));
    EXPECT_EQ(sign.getComponent<BoxCollider>()->attachedRigidbody(), &body);

    // Moved by the body itself during steps, then by game code between two steps.
    body.movePosition({0, 0.5f, 200});
    sim.frames(3);
    EXPECT_TRUE(hitsAt(205));
    EXPECT_FALSE(hitsAt(105));
    carObject.transform().setPosition({0, 0.5f, 300});
    EXPECT_TRUE(hitsAt(305));
    EXPECT_FALSE(hitsAt(205));

    // Taken back out, it stays where it was left while the body goes on.
    sign.transform().setParent(nullptr);
    EXPECT_TRUE(hitsAt(305));
    carObject.transform().setPosition({0, 0.5f, 400});
    EXPECT_TRUE(hitsAt(305));
    EXPECT_TRUE(hitsAt(400));
    EXPECT_EQ(sign.getComponent<BoxCollider>()->attachedRigidbody(), nullptr);

    // A still collider deep under a plain object that moves later.
    auto& holder = spawn(Object::create("Holder"));
    auto& arm = holder.createChild("Arm");
    sign.transform().setParent(&arm.transform());
    EXPECT_TRUE(hitsAt(305));
    holder.transform().setPosition({0, 0, 100});
    EXPECT_TRUE(hitsAt(405));
    EXPECT_FALSE(hitsAt(305));
}

TEST(PhysicsMoved, MoreMovesThanTheListHoldsAndTransformsThatGoBeforeTheyAreRead) {
    sim::Sim sim;
    Object& hurdle = spawnBox("Hurdle", {0, 0.5f, 10}, {1, 1, 1});
    sim.frames(1);
    // A crowd of objects without colliders moves far more often than the list keeps, unread.
    std::vector<Object*> crowd;
    for (int i = 0; i < 200; ++i) crowd.push_back(&spawn(Object::create("Walker" + std::to_string(i))));
    for (int round = 0; round < 120; ++round)
        for (Object* o : crowd) o->transform().setPosition({0, 0, static_cast<float>(round)});
    hurdle.transform().setPosition({0, 0.5f, 50});
    EXPECT_TRUE(hitsAt(50));
    EXPECT_FALSE(hitsAt(10));

    // A moved object destroyed before anything reads the list, beside one that stays.
    Object& doomed = spawnBox("Doomed", {0, 0.5f, 70}, {1, 1, 1});
    sim.frames(1);
    doomed.transform().setPosition({0, 0.5f, 80});
    hurdle.transform().setPosition({0, 0.5f, 90});
    destroy(doomed);
    sim.frames(1);
    EXPECT_FALSE(hitsAt(80));
    EXPECT_TRUE(hitsAt(90));
}

// Traffic moves every frame: many colliders sliding forward and back, most keeping their order
// along the road, some overtaking others.
TEST(PhysicsMoved, CollidersSlidingAlongTheRoadAreFoundWhereTheyAreNow) {
    sim::Sim sim;
    std::vector<Object*> cars;
    for (int i = 0; i < 300; ++i) cars.push_back(&spawnBox("Car" + std::to_string(i), {0, 0.5f, i * 6.f}, {1, 1, 1}));
    sim.frames(1);
    std::vector<float> z(cars.size());
    for (std::size_t i = 0; i < cars.size(); ++i) z[i] = static_cast<float>(i) * 6.f;
    for (int frame = 0; frame < 60; ++frame) {
        for (std::size_t i = 0; i < cars.size(); ++i) {
            // All drift by less than the gaps between them; in the later frames every seventh
            // also jumps well past its neighbours.
            const bool jumps = frame >= 30 && i % 7 == 0;
            z[i] += jumps ? Random::Range(-40.f, 40.f) : Random::Range(-1.5f, 1.5f);
            cars[i]->transform().setPosition({0, 0.5f, z[i]});
        }
        sim.frames(1);
        for (int k = 0; k < 20; ++k) {
            const std::size_t i = static_cast<std::size_t>(Random::Range(0, static_cast<int>(cars.size())));
            RaycastHit hit;
            ASSERT_TRUE(Physics::raycast({0, 5, z[i]}, {0, -1, 0}, 10.f, LayerMask::kAll, hit)) << "frame " << frame;
            EXPECT_NEAR(hit.object().transform().position().z, z[i], 0.5f);
        }
    }
}

}  // namespace
