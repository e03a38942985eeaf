/*
 * Checks the engine's math helpers against values worked out by hand: scalars and angles, damping,
 * rotations, vector slerp, turning about a point and random points. Pure functions are called
 * directly, many of them from tables whose rows name themselves when they fail. Tests that need a
 * clock, live objects or the seeded generator create a Sim first. Floats are mostly compared
 * within a tolerance, and exactly where a degenerate input has a fixed answer.
 */
#include "engine/core/Math.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "support/Sim.h"

using namespace engine;

namespace {

// The call under test is evaluated as its row is built; the label is printed on failure, since all
// rows share one expectation.
struct ScalarCase {
    const char* what;
    float got;
    float expected;
};

TEST(Math, ScalarHelpers) {
    // Some rows traced: lerp(2, 4, 1.5) clamps t to 1 and gives 4, while unclamped it is 2 + 2 *
    // 1.5 = 5. repeat(-1, 3) is 2, where fmod would give -1. pingPong(4, 3) has turned back by 1,
    // so 3 - 1 = 2. deltaAngle(0, 725) drops two turns and leaves 5. lerpAngle(350, 10, 0.5) is
    // 350 + 20 * 0.5 = 360, not wrapped to 0. An empty range gives 0 instead of a division by
    // zero.
    const ScalarCase cases[] = {
        {"lerp clamps above", math::lerp(2.f, 4.f, 1.5f), 4.f},
        {"lerp clamps below", math::lerp(2.f, 4.f, -1.f), 2.f},
        {"lerp unclamped", math::lerpUnclamped(2.f, 4.f, 1.5f), 5.f},
        {"inverse lerp", math::inverseLerp(2.f, 4.f, 3.f), 0.5f},
        {"inverse lerp of an empty range", math::inverseLerp(2.f, 2.f, 3.f), 0.f},
        {"repeat", math::repeat(7.5f, 3.f), 1.5f},
        {"repeat below zero", math::repeat(-1.f, 3.f), 2.f},
        {"ping-pong going up", math::pingPong(1.f, 3.f), 1.f},
        {"ping-pong coming back", math::pingPong(4.f, 3.f), 2.f},
        {"delta angle across 360", math::deltaAngle(350.f, 10.f), 20.f},
        {"delta angle the other way", math::deltaAngle(10.f, 350.f), -20.f},
        {"delta angle of a half turn", math::deltaAngle(0.f, 180.f), 180.f},
        {"delta angle of many turns", math::deltaAngle(0.f, 725.f), 5.f},
        {"lerp angle the short way", math::lerpAngle(350.f, 10.f, 0.5f), 360.f},
        {"lerp angle clamps t", math::lerpAngle(0.f, 90.f, 2.f), 90.f},
        {"move towards stops at the target", math::moveTowards(1.f, 1.5f, 2.f), 1.5f},
        {"move towards by the step", math::moveTowards(1.f, -5.f, 2.f), -1.f},
        {"move towards angle", math::moveTowardsAngle(350.f, 20.f, 10.f), 360.f},
        {"clamp", math::clamp(5.f, 0.f, 2.f), 2.f},
        {"clamp01", math::clamp01(-0.5f), 0.f},
    };
    for (const auto& c : cases) EXPECT_NEAR(c.got, c.expected, 1e-4f) << c.what;
}

TEST(Math, SmoothDampArrivesWithoutOvershootAndKeepsItsSpeedLimit) {
    float x = 0.f, v = 0.f, peakSpeed = 0.f;
    // 120 steps of 1/60 s make two seconds, several times the smoothing time of 0.3.
    for (int i = 0; i < 120; ++i) {
        const float before = x;
        x = math::smoothDamp(x, 10.f, v, 0.3f, 20.f, 1.f / 60.f);
        EXPECT_LE(x, 10.f);
        // The distance covered in one step times 60 is the speed in units per second, measured
        // from the path itself and not read from v.
        peakSpeed = std::max(peakSpeed, (x - before) * 60.f);
    }
    EXPECT_NEAR(x, 10.f, 1e-2f);
    EXPECT_LE(peakSpeed, 20.f + 1e-3f);
    // About the same path whatever the frame time.
    float a = 0.f, va = 0.f, b = 0.f, vb = 0.f;
    // Thirty steps of 1/30 s and 120 steps of 1/120 s both cover one second, so the two values can
    // be compared directly.
    for (int i = 0; i < 30; ++i) a = math::smoothDamp(a, 1.f, va, 0.5f, math::kInfinity, 1.f / 30.f);
    for (int i = 0; i < 120; ++i) b = math::smoothDamp(b, 1.f, vb, 0.5f, math::kInfinity, 1.f / 120.f);
    EXPECT_NEAR(a, b, 0.01f);
    // Angles take the short way: from 350 toward 10 the value rises through 360.
    float yaw = 350.f, yawSpeed = 0.f;
    // The target 10 is taken as 370, which is 20 ahead; going straight for the number 10 would
    // make the value fall.
    yaw = math::smoothDampAngle(yaw, 10.f, yawSpeed, 0.3f, math::kInfinity, 0.1f);
    EXPECT_GT(yaw, 350.f);
    EXPECT_GT(yawSpeed, 0.f);
    glm::vec3 p(0.f), pv(0.f);
    // The target is 5 units away, and 200 steps give it more than three seconds at a limit of 10
    // units a second.
    for (int i = 0; i < 200; ++i) p = math::smoothDamp(p, glm::vec3(3, 0, 4), pv, 0.2f, 10.f, 1.f / 60.f);
    EXPECT_NEAR(glm::length(p - glm::vec3(3, 0, 4)), 0.f, 1e-3f);
}

TEST(Math, SmoothDampTakesTheFrameTimeFromTheClock) {
    sim::Sim sim;
    float x = 0.f, v = 0.f;
    // The short form of smoothDamp takes no time step, so a frame must have passed for the clock
    // to have one to give.
    sim.frames(1);
    x = math::smoothDamp(x, 1.f, v, 0.1f);
    EXPECT_GT(x, 0.f);
    EXPECT_LT(x, 1.f);
}

TEST(Math, RotationsInTheGamesFrame) {
    // Forward is +z, right is +x; a positive turn about up goes from forward to the right.
    const glm::quat q = math::lookRotation({1, 0, 0});
    // The turned vector is compared rather than the quaternion, because q and -q stand for the
    // same rotation.
    EXPECT_NEAR(glm::length(q * glm::vec3(0, 0, 1) - glm::vec3(1, 0, 0)), 0.f, 1e-5f);
    EXPECT_NEAR(quatToEuler(q).y, 90.f, 1e-3f);
    EXPECT_NEAR(glm::length(math::angleAxis(90.f, {0, 1, 0}) * glm::vec3(0, 0, 1) - glm::vec3(1, 0, 0)), 0.f, 1e-5f);
    EXPECT_NEAR(math::signedAngle({0, 0, 1}, {1, 0, 0}, {0, 1, 0}), 90.f, 1e-3f);
    // (-1, 0, 1) lies 45 degrees to the left of forward, so the sign is negative.
    EXPECT_NEAR(math::signedAngle({0, 0, 1}, {-1, 0, 1}, {0, 1, 0}), -45.f, 1e-3f);
    // The vectors differ in length as well: only their directions may count.
    EXPECT_NEAR(math::angle({0, 0, 1}, {0, 0, -3}), 180.f, 1e-3f);
    // A zero vector has no direction. The answer is exactly 0, where dividing by its length would
    // give NaN.
    EXPECT_EQ(math::angle({0, 0, 0}, {0, 0, 1}), 0.f);
    EXPECT_EQ(math::signedAngle({0, 0, 0}, {1, 0, 0}, {0, 1, 0}), 0.f);
    // Straight up or down still gives a rotation that points there.
    const glm::quat up = math::lookRotation({0, 1, 0});
    EXPECT_NEAR(glm::length(up * glm::vec3(0, 0, 1) - glm::vec3(0, 1, 0)), 0.f, 1e-5f);
    // With no direction to look in, the result is the identity rotation.
    EXPECT_EQ(math::lookRotation({0, 0, 0}), glm::quat(1, 0, 0, 0));
    // Euler angles round-trip through the engine's z, x, y order.
    const glm::vec3 e(20.f, 130.f, 350.f);
    // The angles come back in the form they went in: 350 must not return as -10, or the difference
    // would be 360.
    EXPECT_NEAR(glm::length(quatToEuler(eulerToQuat(e)) - e), 0.f, 1e-2f);
}

// Direction and length are handled apart: the direction turns at an even rate while the length
// goes linearly from one to the other.
TEST(Math, VectorSlerpTurnsTheDirectionAndMixesTheLength) {
    struct Case {
        const char* what;
        glm::vec3 a, b;
        float t;
        glm::vec3 expected;
    };
    const float s = std::sqrt(0.5f);
    // In the second row the lengths 2 and 4 meet at 3 halfway, and the direction is (s, 0, s),
    // which gives (3s, 0, 3s). A zero vector has no direction to turn from, so the other one's is
    // used: a quarter of the way to (0, 0, 4) is (0, 0, 1).
    const Case cases[] = {
        {"a quarter turn halfway", {1, 0, 0}, {0, 0, 1}, 0.5f, {s, 0, s}},
        {"the length goes linearly", {2, 0, 0}, {0, 0, 4}, 0.5f, {3 * s, 0, 3 * s}},
        {"t is clamped above", {1, 0, 0}, {0, 2, 0}, 3.f, {0, 2, 0}},
        {"t is clamped below", {1, 0, 0}, {0, 2, 0}, -1.f, {1, 0, 0}},
        {"the same direction", {0, 0, 1}, {0, 0, 3}, 0.5f, {0, 0, 2}},
        {"from the zero vector", {0, 0, 0}, {0, 0, 4}, 0.25f, {0, 0, 1}},
        {"to the zero vector", {0, 4, 0}, {0, 0, 0}, 0.5f, {0, 2, 0}},
    };
    for (const Case& c : cases) {
        const glm::vec3 got = math::slerp(c.a, c.b, c.t);
        EXPECT_NEAR(glm::length(got - c.expected), 0.f, 1e-4f) << c.what;
    }
    // Opposite directions turn about some perpendicular axis, keeping the length.
    for (const glm::vec3 a : {glm::vec3(1, 0, 0), glm::vec3(0, 3, 0), glm::vec3(0, 0, -2)}) {
        const glm::vec3 half = math::slerp(a, -a, 0.5f);
        ASSERT_FALSE(glm::any(glm::isnan(half)));
        // The axis of the half turn is left open, so the test asks for the length and a right
        // angle to the start, not for a particular direction.
        EXPECT_NEAR(glm::length(half), glm::length(a), 1e-4f);
        EXPECT_NEAR(glm::dot(half, a), 0.f, 1e-3f);
        // At t = 1 it arrives at -a, so adding a leaves zero.
        EXPECT_NEAR(glm::length(math::slerp(a, -a, 1.f) + a), 0.f, 1e-4f);
    }
}

TEST(Math, RotateAroundMovesThePositionAndTurnsTheRotation) {
    sim::Sim sim;
    engine::Object& o = engine::spawn(engine::Object::create("Orbiter"));
    o.transform().setPosition({1, 2, 0});
    // The offset from the pivot is (1, 0, 0); turned it is (0, 0, -1), and added to the pivot (0,
    // 2, 0) it gives (0, 2, -1).
    o.transform().rotateAround({0, 2, 0}, {0, 1, 0}, 90.f);
    // A positive turn about up takes +x to -z (as forward goes to the right).
    EXPECT_NEAR(glm::length(o.transform().position() - glm::vec3(0, 2, -1)), 0.f, 1e-5f);
    EXPECT_NEAR(quatToEuler(o.transform().rotation()).y, 90.f, 1e-3f);
    // Under a moved parent it works in world space all the same.
    engine::Object& parent = engine::spawn(engine::Object::create("Parent"));
    parent.transform().setPosition({5, 0, 0});
    // Moved and turned, the parent makes local and world values differ, so working in local space
    // would miss the expected point.
    parent.transform().setEulerAngles({0, 30, 0});
    engine::Object& child = parent.createChild("Child");
    child.transform().setPosition({5, 0, 2});
    // The axis points down, which reverses the turn: the offset (0, 0, 2) goes to (-2, 0, 0), and
    // the pivot (5, 0, 0) brings it to (3, 0, 0).
    child.transform().rotateAround({5, 0, 0}, {0, -1, 0}, 90.f);
    EXPECT_NEAR(glm::length(child.transform().position() - glm::vec3(3, 0, 0)), 0.f, 1e-4f);
    // No axis: nothing turns.
    child.transform().rotateAround({0, 0, 0}, {0, 0, 0}, 45.f);
    EXPECT_NEAR(glm::length(child.transform().position() - glm::vec3(3, 0, 0)), 0.f, 1e-4f);
}

TEST(Math, RandomPointsFillTheUnitSphereAndReplayByTheSeed) {
    // Every call runs a new Sim with the given seed, so a sequence starts from the beginning and
    // owes nothing to earlier draws.
    auto draw = [](std::uint32_t seed) {
        sim::SimOptions options;
        options.seed = seed;
        sim::Sim sim(std::move(options));
        std::vector<glm::vec3> points;
        for (int i = 0; i < 2000; ++i) points.push_back(math::randomInsideUnitSphere());
        return points;
    };
    const auto points = draw(3);
    glm::vec3 mean(0.f);
    int outerShell = 0;
    for (const auto& p : points) {
        // The margin allows for float rounding on points close to the surface.
        EXPECT_LE(glm::length(p), 1.f + 1e-6f);
        mean += p / static_cast<float>(points.size());
        // Since 0.79 cubed is about 0.49, an even filling leaves about 51 percent outside. Drawing
        // the radius evenly would crowd the centre and leave just 21 percent.
        if (glm::length(p) > 0.79f) ++outerShell;  // about half the volume lies beyond 0.79
    }
    EXPECT_LT(glm::length(mean), 0.05f);
    EXPECT_NEAR(outerShell / 2000.f, 0.5f, 0.05f);
    // Equal seeds must give the very same floats, hence no tolerance here.
    EXPECT_EQ(points, draw(3));
    EXPECT_NE(points, draw(4));
}

}  // namespace
