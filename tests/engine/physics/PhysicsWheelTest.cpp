/*
 * Drives a two-wheeled rigid body through simulated time and checks suspension, motor, brake and
 * steering against tolerances. A Sim is created first, then a Bike, whose constructor spawns the
 * body and keeps pointers to its parts. A test then sets torques or a steering angle on the
 * wheels, advances the Sim, and only after that reads speed, pose or ground contact. The road lies
 * at y = 0 and shows up in a wheel hit as a null collider.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/WheelCollider.h"
#include "support/Sim.h"
#include "tests/engine/physics/PhysicsKit.h"

using namespace engine;
using namespace physicskit;

namespace {

// A bike-like body: a box on two wheels 1.2 m apart, free to pitch and yaw but not to roll.
struct Bike {
    // Borrowed pointers: the constructor hands the object to spawn() at its end, so these hold
    // only while that spawned object lives.
    Rigidbody* body = nullptr;
    WheelCollider* front = nullptr;
    WheelCollider* rear = nullptr;

    explicit Bike(const glm::vec3& at = {0, 1, 0}) {
        auto root = makeBox("bikeParent", at, {0.4f, 0.4f, 1.6f});
        body = &root->addComponent<Rigidbody>();
        body->setMass(100.f);
        body->setConstraints(Rigidbody::FreezeRotationZ);
        body->setCenterOfMass({0, -0.1f, 0});
        auto wheel = [&](const char* name, float z) {
            auto& o = root->createChild(name);
            o.transform().setLocalPosition({0, -0.2f, z});
            auto& w = o.addComponent<WheelCollider>();
            w.setRadius(0.3f);
            w.setSuspensionDistance(0.2f);
            return &w;
        };
        front = wheel("wheel_F", 0.6f);
        rear = wheel("wheel_r", -0.6f);
        spawn(std::move(root));
    }
    float speed() const { return glm::length(body->velocity()); }
};

TEST(PhysicsWheels, TheBodyRestsOnItsWheelsAndMotorTorqueDrivesItForward) {
    sim::Sim sim;
    Bike bike;
    sim.seconds(1.f);
    EXPECT_TRUE(bike.front->isGrounded());
    EXPECT_TRUE(bike.rear->isGrounded());
    WheelHit hit;
    ASSERT_TRUE(bike.rear->getGroundHit(hit));
    EXPECT_NEAR(hit.point.y, 0.f, 1e-4f);
    EXPECT_EQ(hit.collider, nullptr);  // the road
    // 100 × 9.81 / 2 is 490.5; the tolerance of 60 leaves room for a load that is not split quite
    // evenly.
    EXPECT_NEAR(hit.force, 100.f * 9.81f / 2.f, 60.f);  // each wheel carries about half
    const float restY = bike.body->position().y;
    EXPECT_GT(restY, 0.6f);
    // The wheel mount sits 0.2 below the body, the radius is 0.3 and the suspension distance 0.2,
    // which add up to 0.7. Resting below that means the springs have given way under the load, and
    // the other bound limits this to 0.1.
    EXPECT_LT(restY, 0.7f);
    EXPECT_LT(bike.speed(), 1e-3f);

    bike.rear->setMotorTorque(150.f);
    sim.seconds(2.f);
    EXPECT_GT(bike.body->velocity().z, 8.f);
    EXPECT_NEAR(bike.body->velocity().x, 0.f, 1e-3f);
    EXPECT_GT(bike.body->position().z, 8.f);
    EXPECT_NEAR(bike.body->position().y, restY, 0.01f);   // no wheelie, no sag
    EXPECT_GT(bike.body->transform().up().y, 0.999f);
    // Rolling without slip: speed over circumference, times 60. At 8 m/s and a radius of 0.3 that
    // is 8 / 1.885 × 60, about 255 rpm.
    EXPECT_NEAR(bike.rear->rpm(), bike.body->velocity().z / (2.f * 3.14159f * 0.3f) * 60.f, 1.f);
    EXPECT_GT(bike.front->rpm(), 0.f);
}

TEST(PhysicsWheels, BrakeTorqueStopsTheBodyAndNeverDrivesItBackward) {
    sim::Sim sim;
    Bike bike;
    bike.rear->setMotorTorque(150.f);
    sim.seconds(3.f);
    const float fast = bike.body->velocity().z;
    ASSERT_GT(fast, 10.f);
    // The ride's brake: the motor keeps pulling, the brake holds 150 more.
    bike.rear->setBrakeTorque(bike.rear->motorTorque() + 150.f);
    // Running minimum, so the speed may not climb again after any frame, beyond a noise margin of
    // 0.001.
    float slowest = fast;
    for (int i = 0; i < 600; ++i) {
        sim.frames(1);
        EXPECT_GE(bike.body->velocity().z, -1e-3f);
        EXPECT_LE(bike.body->velocity().z, slowest + 1e-3f);
        slowest = std::min(slowest, bike.body->velocity().z);
    }
    EXPECT_LT(bike.speed(), 1e-2f);
    const float stoppedAt = bike.body->position().z;
    // Both torques are still set here, so the brake has to hold the standing body against the
    // motor.
    sim.seconds(2.f);
    EXPECT_NEAR(bike.body->position().z, stoppedAt, 0.01f);
}

TEST(PhysicsWheels, ASteeredFrontWheelTurnsTheBody) {
    sim::Sim sim;
    Bike bike;
    bike.rear->setMotorTorque(150.f);
    sim.seconds(1.f);
    bike.front->setSteerAngle(10.f);  // to the right: +x in this frame
    sim.seconds(1.f);
    const glm::vec3 heading = bike.body->transform().forward();
    // The heading starts as the unit vector +z, so an x part of 0.15 means a turn of about 8.6
    // degrees.
    EXPECT_GT(heading.x, 0.15f);
    EXPECT_GT(bike.body->velocity().x, 0.5f);
    EXPECT_GT(bike.body->transform().up().y, 0.999f);
}

TEST(PhysicsWheels, WheelsLeaveTheGroundInTheAirAndSpinUnderTheirMotor) {
    sim::Sim sim;
    Bike bike({0, 5, 0});
    bike.rear->setMotorTorque(50.f);
    sim.frames(3);
    EXPECT_FALSE(bike.rear->isGrounded());
    WheelHit hit;
    EXPECT_FALSE(bike.rear->getGroundHit(hit));
    EXPECT_GT(bike.rear->rpm(), 0.f);
    EXPECT_NEAR(bike.body->velocity().z, 0.f, 1e-4f);  // a wheel in the air pushes nothing
    // Falling about 4.3 m takes roughly 0.94 s, which leaves time to land and for the driven wheel
    // to push.
    sim.seconds(2.f);
    EXPECT_TRUE(bike.rear->isGrounded());
    EXPECT_GT(bike.body->velocity().z, 0.5f);
}

TEST(PhysicsWheels, ShortStepsDriveAboutAsFarAsTheDefaultStep) {
    // Runs one fixed schedule of rolling, driving and braking with the given physics step and
    // returns where the body ends up. The step is set before the Bike exists, so it holds for the
    // whole ride.
    auto ride = [](float step) {
        sim::Sim sim;
        Time::setFixedDeltaTime(step);
        Bike bike;
        sim.seconds(0.5f);
        bike.rear->setMotorTorque(150.f);
        sim.seconds(2.f);
        bike.rear->setMotorTorque(0.f);
        bike.rear->setBrakeTorque(300.f);
        sim.seconds(3.f);
        return bike.body->position();
    };
    // 0.004 fits five times into 0.02, while 0.006 does not divide it evenly.
    const glm::vec3 coarse = ride(0.02f), fine = ride(0.004f), slowMotion = ride(0.006f);
    ASSERT_GT(coarse.z, 10.f);
    EXPECT_NEAR(fine.z, coarse.z, 0.03f * coarse.z);
    EXPECT_NEAR(slowMotion.z, coarse.z, 0.03f * coarse.z);
    EXPECT_NEAR(fine.y, coarse.y, 0.005f);
}

TEST(PhysicsWheels, ARampLiftsTheBikeAndItLandsBackOnItsWheels) {
    sim::Sim sim;
    // A slope of 15° rising along +z, its top edge 0.8 m up.
    auto ramp = makeBox("Ramp", {0, 0, 12}, {2, 0.1f, 3.2f});
    // A negative pitch raises the +z end. Half the length is 1.6, and 1.6 × sin 15° is about 0.41,
    // so around a centre at 0.4 the slope runs from the road up to about 0.8.
    ramp->transform().setLocalEulerAngles({-15, 0, 0});
    ramp->transform().setLocalPosition({0, 0.4f, 12});
    spawn(std::move(ramp));
    Bike bike;
    bike.rear->setMotorTorque(150.f);
    float highest = 0.f;
    // The height is sampled after each frame because the peak comes in the middle of the ride,
    // while the checks below also need the bike back down.
    for (int i = 0; i < 400; ++i) {
        sim.frames(1);
        highest = std::max(highest, bike.body->position().y);
    }
    EXPECT_GT(highest, 1.2f);                    // it went up and over
    EXPECT_GT(bike.body->position().z, 20.f);    // and rode on
    EXPECT_LT(bike.body->position().y, 0.75f);   // back on the road
    EXPECT_TRUE(bike.rear->isGrounded());
    EXPECT_GT(bike.body->transform().up().y, 0.98f);
}

}  // namespace
