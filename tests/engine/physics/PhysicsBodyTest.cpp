/*
 * Drops, throws and pushes rigid bodies in a simulated world and compares where they end up, and
 * how fast, with values worked out by hand. Each run builds its own simulation first, then changes
 * gravity, ground or time settings, spawns bodies and lets time pass. Cases about resting keep the
 * ground plane, whose surface lies at y = 0; those about momentum and forces switch off both plane
 * and gravity so that nothing else alters the velocities.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "support/Sim.h"
#include "tests/engine/physics/PhysicsKit.h"

using namespace engine;
using namespace physicskit;

namespace {

TEST(PhysicsBodies, ShapesComeToRestOnTheRoadWithoutSinkingOrJitter) {
    sim::Sim sim;
    Rigidbody& box = spawnBody("Box", {0, 2, 0}, {1, 1, 1});
    auto sphereObject = Object::create("Ball");
    sphereObject->transform().setLocalPosition({3, 3, 0});
    sphereObject->addComponent<SphereCollider>().setRadius(0.25f);
    Rigidbody& ball = sphereObject->addComponent<Rigidbody>();
    spawn(std::move(sphereObject));
    auto capsuleObject = Object::create("Pill");
    capsuleObject->transform().setLocalPosition({-3, 1, 0});
    // The turn about z lays the capsule's long axis along x, so it rests on its side at a height
    // equal to its radius, 0.2.
    capsuleObject->transform().setLocalEulerAngles({0, 0, 90});  // lying across the road
    auto& capsule = capsuleObject->addComponent<CapsuleCollider>();
    capsule.setRadius(0.2f);
    capsule.setHeight(1.f);
    Rigidbody& pill = capsuleObject->addComponent<Rigidbody>();
    spawn(std::move(capsuleObject));

    sim.seconds(3.f);
    // Three seconds let the shapes land and settle. These heights are then the reference for the
    // next two seconds, where a far tighter bound of 0.0001 catches slow sinking or jitter.
    const float boxY = box.position().y, ballY = ball.position().y, pillY = pill.position().y;
    EXPECT_NEAR(boxY, 0.5f, 0.005f);
    EXPECT_NEAR(ballY, 0.25f, 0.005f);
    EXPECT_NEAR(pillY, 0.2f, 0.005f);
    sim.seconds(2.f);
    EXPECT_NEAR(box.position().y, boxY, 1e-4f);
    EXPECT_NEAR(ball.position().y, ballY, 1e-4f);
    EXPECT_NEAR(pill.position().y, pillY, 1e-4f);
    EXPECT_LT(glm::length(box.velocity()), 1e-3f);
    EXPECT_GT(box.transform().up().y, 0.9999f);  // still flat
}

TEST(PhysicsBodies, RestOnGroundBoxesAndStaticSolidsToo) {
    sim::Sim sim;
    Physics::ground().addBox({0, 0.5f, 10}, {4, 1, 4});   // a raised stretch of road
    spawnBox("Crate", {0, 0.25f, -10}, {2, 0.5f, 2});       // a static solid
    Rigidbody& onRaised = spawnBody("A", {0, 3, 10}, {1, 1, 1});
    Rigidbody& onCrate = spawnBody("B", {0, 3, -10}, {1, 1, 1});
    sim.seconds(3.f);
    // The raised stretch is centred at 0.5 and 1 high, so its top is at 1 and a unit box rests at
    // 1.5. The crate's top is at 0.25 + 0.25 = 0.5, which gives 1.0.
    EXPECT_NEAR(onRaised.position().y, 1.5f, 0.005f);
    EXPECT_NEAR(onCrate.position().y, 1.0f, 0.005f);
}

TEST(PhysicsBodies, ABodyHittingAWallStopsThere) {
    sim::Sim sim;
    spawnBox("Wall", {0, 1, 10}, {4, 2, 0.5f});
    Rigidbody& runner = spawnBody("Runner", {0, 0.5f, 5}, {1, 1, 1});
    // The material holds friction first, then bounce. Without friction the road does not slow the
    // runner, so only the wall can stop it.
    runner.getComponent<BoxCollider>()->setMaterial({0.f, 0.f});
    runner.setVelocity({0, 0, 8});
    // Unhindered, the runner would reach 5 + 8 × 1.5 = 17. The wall's near face is at 9.75 and the
    // runner's half depth is 0.5, so its centre must halt near 9.25.
    sim.seconds(1.5f);
    // Stopped at the wall's face, not through it.
    EXPECT_LT(runner.position().z, 10.f - 0.25f - 0.5f + 0.01f);
    // The lower bound proves that the runner did get to the wall.
    EXPECT_GT(runner.position().z, 9.f);
    EXPECT_NEAR(runner.velocity().z, 0.f, 0.05f);
}

TEST(PhysicsBodies, TwoBodiesShareTheirMomentumAndBouncyOnesSwapIt) {
    sim::Sim sim;
    // The bodies are centred at y = 0, where the plane would cut through them, so it has to go
    // along with gravity.
    Physics::setGravity({0, 0, 0});
    Physics::ground().setPlane(false);
    Rigidbody& hitter = spawnBody("Hitter", {0, 0, 0}, {1, 1, 1}, 2.f);
    Rigidbody& target = spawnBody("Target", {0, 0, 4}, {1, 1, 1}, 2.f);
    hitter.setVelocity({0, 0, 6});
    Rigidbody& ball = spawnBody("Ball", {5, 0, 0}, {1, 1, 1});
    Rigidbody& still = spawnBody("Still", {5, 0, 4}, {1, 1, 1});
    // A bounce of 1 with equal masses makes the pair trade velocities: the ball stops and the
    // other leaves at 6. The first pair keeps the default material and shares 2 × 6 = 12 as 4 kg ×
    // 3 m/s.
    for (Rigidbody* b : {&ball, &still}) b->getComponent<BoxCollider>()->setMaterial({0.f, 1.f});
    ball.setVelocity({0, 0, 6});
    sim.seconds(1.5f);
    // Without bounce both go on at half the speed; momentum is kept either way.
    EXPECT_NEAR(hitter.velocity().z, 3.f, 0.1f);
    EXPECT_NEAR(target.velocity().z, 3.f, 0.1f);
    // Touching unit boxes have centres 1 apart; 0.98 allows a slight overlap.
    EXPECT_GT(target.position().z, hitter.position().z + 0.98f);
    EXPECT_NEAR(ball.velocity().z, 0.f, 0.3f);
    EXPECT_NEAR(still.velocity().z, 6.f, 0.3f);
    EXPECT_NEAR(ball.velocity().z + still.velocity().z, 6.f, 0.05f);
}

TEST(PhysicsBodies, ForcesImpulsesAndConstraints) {
    sim::Sim sim;
    Physics::ground().setPlane(false);
    Physics::setGravity({0, 0, 0});
    Rigidbody& pushed = spawnBody("Pushed", {0, 0, 0}, {1, 1, 1}, 2.f);
    pushed.addForce({0, 0, 10}, ForceMode::Impulse);        // 5 m/s on 2 kg
    Rigidbody& kicked = spawnBody("Kicked", {5, 0, 0}, {1, 1, 1}, 2.f);
    kicked.addForce({0, 0, 10}, ForceMode::VelocityChange);  // 10 m/s whatever the mass
    Rigidbody& held = spawnBody("Held", {10, 0, 0}, {1, 1, 1});
    held.setConstraints(Rigidbody::FreezePositionX | Rigidbody::FreezeRotation);
    // Applied half a metre above the centre, this push would also spin the body. The frozen x axis
    // and rotation leave only the z part: 4 on 1 kg gives 4 m/s.
    held.addForceAtPosition({4, 0, 4}, held.position() + glm::vec3(0, 0.5f, 0), ForceMode::Impulse);
    sim.frames(1, 0.02f);
    EXPECT_NEAR(pushed.velocity().z, 5.f, 1e-3f);
    EXPECT_NEAR(kicked.velocity().z, 10.f, 1e-3f);
    EXPECT_FLOAT_EQ(held.velocity().x, 0.f);
    EXPECT_NEAR(held.velocity().z, 4.f, 1e-3f);
    EXPECT_EQ(held.angularVelocity(), glm::vec3(0.f));

    // A steady force of 2 N on 2 kg for one second gives 1 m/s.
    Rigidbody& steady = spawnBody("Steady", {15, 0, 0}, {1, 1, 1}, 2.f);
    for (int i = 0; i < 50; ++i) {
        // A force lasts for one step only, so it is added again before each: 50 steps × 0.02 s × 1
        // m/s² = 1 m/s.
        steady.addForce({2, 0, 0});
        sim.frames(1, 0.02f);  // one step per frame
    }
    EXPECT_NEAR(steady.velocity().x, 1.f, 1e-3f);
    EXPECT_NEAR(held.position().x, 10.f, 1e-6f);
}

TEST(PhysicsBodies, KinematicBodiesFollowMovePositionAndPushOthers) {
    sim::Sim sim;
    Rigidbody& pusher = spawnBody("Pusher", {0, 0.5f, 0}, {1, 1, 1});
    pusher.setKinematic(true);
    Rigidbody& crate = spawnBody("Crate", {0, 0.5f, 1.5f}, {1, 1, 1});
    crate.getComponent<BoxCollider>()->setMaterial({0.f, 0.f});
    for (int i = 0; i < 60; ++i) {
        // The target is set relative to the current position, and frames of 1/60 s outnumber steps
        // of 0.02 s, so the pusher may cover less than 60 × 0.05 = 3 m. The bound of 1.9 allows
        // for that.
        pusher.movePosition(pusher.position() + glm::vec3(0, 0, 0.05f));
        sim.frames(1);
    }
    EXPECT_NEAR(pusher.position().y, 0.5f, 1e-5f);  // no gravity, no contact pushes on it
    EXPECT_GT(pusher.position().z, 1.9f);
    EXPECT_GT(crate.position().z, pusher.position().z + 0.95f);
}

TEST(PhysicsBodies, TimeScaleZeroTakesNoStepAndShortStepsMoveAlike) {
    // Each call has its own simulation, so step length and time scale do not carry over. Position
    // and step count are read while that simulation still exists.
    auto fall = [](float step, float scale, std::int64_t& steps) {
        sim::Sim sim;
        Time::setFixedDeltaTime(step);
        Time::setTimeScale(scale);
        Rigidbody& body = spawnBody("Faller", {0, 10, 0}, {1, 1, 1});
        body.setVelocity({0, 0, 3});
        // Real time ignores the time scale, so the paused run also lasts a full second.
        sim.realSeconds(1.f);
        steps = PhysicsWorld::current().stepCount();
        return body.position();
    };
    std::int64_t coarse = 0, fine = 0, paused = 0;
    const glm::vec3 a = fall(0.02f, 1.f, coarse);
    const glm::vec3 b = fall(0.004f, 1.f, fine);
    const glm::vec3 c = fall(0.02f, 0.f, paused);
    // One second holds about 50 coarse or 250 fine steps; the tolerance of 5 fine steps equals one
    // coarse step.
    EXPECT_NEAR(static_cast<double>(fine), 5.0 * static_cast<double>(coarse), 5.0);
    // Free fall gives 10 − 4.905 = 5.095. Stepwise integration strays from that by an amount that
    // grows with the step length, hence the loose bounds.
    EXPECT_NEAR(a.y, 10.f - 0.5f * 9.81f, 0.15f);
    EXPECT_NEAR(a.y, b.y, 0.12f);
    EXPECT_NEAR(a.z, b.z, 0.02f);
    EXPECT_EQ(paused, 0);
    EXPECT_EQ(c, glm::vec3(0, 10, 0));
}

}  // namespace
