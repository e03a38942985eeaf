/*
 * Small numeric helpers for motion: blending, wrapping, stepping, smoothing and rotations. Angles
 * are taken and returned in degrees. The smoothing functions keep no state: the caller passes a
 * velocity that is read and updated, and must keep one for each smoothed value between calls.
 * Overloads without a frame time use Time::deltaTime().
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace engine::math {

// If min is above max, min wins: clamp(5, 10, 0) gives 10. A NaN value comes out as max.
float clamp(float value, float min, float max) { return std::max(min, std::min(max, value)); }
float clamp01(float value) { return clamp(value, 0.f, 1.f); }

float lerp(float a, float b, float t) { return a + (b - a) * clamp01(t); }
float lerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
glm::vec3 lerp(const glm::vec3& a, const glm::vec3& b, float t) { return a + (b - a) * clamp01(t); }
glm::vec3 lerpUnclamped(const glm::vec3& a, const glm::vec3& b, float t) { return a + (b - a) * t; }

// Turns the direction along the arc and blends the length separately: halfway from length 2 to
// length 4 the result has length 3.
glm::vec3 slerp(const glm::vec3& a, const glm::vec3& b, float t) {
    t = clamp01(t);
    const float lengthA = glm::length(a);
    const float lengthB = glm::length(b);
    // A vector this short has no usable direction to divide out, so blend in a straight line.
    if (lengthA < 1e-6f || lengthB < 1e-6f) return lerpUnclamped(a, b, t);
    const glm::vec3 from = a / lengthA;
    const glm::vec3 to = b / lengthB;
    const float cosine = clamp(glm::dot(from, to), -1.f, 1.f);
    const float length = lerpUnclamped(lengthA, lengthB, t);
    // Below about 1.8 degrees the cross product is too short to give a steady axis, and a straight
    // blend brought back to unit length is close enough.
    if (cosine > 0.9995f) return glm::normalize(lerpUnclamped(from, to, t)) * length;
    glm::vec3 axis = glm::cross(from, to);
    if (glm::length(axis) < 1e-6f) {
        // Opposite directions: any axis at right angles to them will do.
        axis = glm::cross(from, glm::vec3(1.f, 0.f, 0.f));
        // The first try fails when from lies along x; y is then at right angles to it.
        if (glm::length(axis) < 1e-3f) axis = glm::cross(from, glm::vec3(0.f, 1.f, 0.f));
    }
    const float turn = std::acos(cosine) * t;
    return glm::angleAxis(turn, glm::normalize(axis)) * from * length;
}

float inverseLerp(float a, float b, float value) {
    // Equal ends would divide by zero. Reversed ends work: inverseLerp(20, 10, 15) is -5 / -10 =
    // 0.5.
    if (a == b) return 0.f;
    return clamp01((value - a) / (b - a));
}

// Floor, unlike a remainder, wraps negatives upwards: repeat(-30, 360) is -30 + 360 = 330. The
// clamp catches rounding just outside the range.
float repeat(float t, float length) {
    if (length <= 0.f) return 0.f;
    return clamp(t - std::floor(t / length) * length, 0.f, length);
}

// Folds a double-length wrap back on itself: pingPong(5, 3) keeps 5 within 6, then gives 3 - |5 -
// 3| = 1.
float pingPong(float t, float length) {
    if (length <= 0.f) return 0.f;
    t = repeat(t, length * 2.f);
    return length - std::abs(t - length);
}

// The shortest signed turn, above -180 and up to 180: from 350 to 10 is -340, wrapped to 20; from
// 10 to 350 is 340, taken down to -20.
float deltaAngle(float current, float target) {
    float delta = repeat(target - current, 360.f);
    if (delta > 180.f) delta -= 360.f;
    return delta;
}

// The result is not wrapped: halfway from 350 to 10 is 360.
float lerpAngle(float a, float b, float t) { return a + deltaAngle(a, b) * clamp01(t); }

float moveTowards(float current, float target, float maxDelta) {
    // Landing on the target itself when it is within one step avoids swinging back and forth
    // around it.
    if (std::abs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

glm::vec3 moveTowards(const glm::vec3& current, const glm::vec3& target, float maxDelta) {
    const glm::vec3 d = target - current;
    const float length = glm::length(d);
    // The zero test matters when maxDelta is negative, where equal points would otherwise divide
    // by zero.
    if (length <= maxDelta || length == 0.f) return target;
    return current + d / length * maxDelta;
}

float moveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = deltaAngle(current, target);
    // Within reach it returns target as given, so 350 to 10 with a step of 30 gives 10. Otherwise
    // it steps from current without wrapping: with a step of 5 it gives 355.
    if (-maxDelta < delta && delta < maxDelta) return target;
    return moveTowards(current, current + delta, maxDelta);
}

// The spring is integrated with the usual exponential approximation of a critically damped
// oscillator (omega = 2 / smoothTime), which stays stable at any frame time.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    // Keeps omega finite when smoothTime is zero or negative.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.f / smoothTime;
    const float x = omega * deltaTime;
    // Stands in for exp(-x): at x = 1 it is 1 / 2.715, about 0.368.
    const float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float originalTarget = target;
    // Speed is limited by shortening the distance the spring sees: maxSpeed 10 with smoothTime 0.5
    // allows 5 units, so a target 20 away is treated as 5 away. The real target is kept for the
    // overshoot test.
    const float maxChange = maxSpeed * smoothTime;
    const float change = clamp(current - target, -maxChange, maxChange);
    target = current - change;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // Never overshoot the target.
    if ((originalTarget - current > 0.f) == (result > originalTarget)) {
        result = originalTarget;
        // Without this the leftover speed would carry the next call past the target.
        velocity = 0.f;
    }
    return result;
}

float smoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed) {
    return smoothDamp(current, target, velocity, smoothTime, maxSpeed, Time::deltaTime());
}

glm::vec3 smoothDamp(const glm::vec3& current, const glm::vec3& target, glm::vec3& velocity, float smoothTime,
                     float maxSpeed, float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    glm::vec3 change = current - target;
    const float maxChange = maxSpeed * smoothTime;
    const float length = glm::length(change);
    // Limits the length of the whole vector, not each axis, so the direction of travel is not
    // bent.
    if (length > maxChange) change *= maxChange / length;
    const glm::vec3 clampedTarget = current - change;
    const glm::vec3 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    glm::vec3 result = clampedTarget + (change + temp) * decay;
    // A positive dot product means the result lies beyond the target as seen from current.
    if (glm::dot(target - current, result - target) > 0.f) {
        result = target;
        velocity = glm::vec3(0.f);
    }
    return result;
}

glm::vec3 smoothDamp(const glm::vec3& current, const glm::vec3& target, glm::vec3& velocity, float smoothTime,
                     float maxSpeed) {
    return smoothDamp(current, target, velocity, smoothTime, maxSpeed, Time::deltaTime());
}

float smoothDampAngle(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                      float deltaTime) {
    // Aims at the nearest equal of the target angle: from 350 to 10 the spring heads for 370, so
    // results may pass 360.
    return smoothDamp(current, current + deltaAngle(current, target), velocity, smoothTime, maxSpeed, deltaTime);
}

float smoothDampAngle(float current, float target, float& velocity, float smoothTime, float maxSpeed) {
    return smoothDampAngle(current, target, velocity, smoothTime, maxSpeed, Time::deltaTime());
}

// Turns +z towards forward, in left-handed axes. A forward near zero gives no rotation; a zero up
// is replaced below, since its cross product is zero too.
glm::quat lookRotation(const glm::vec3& forward, const glm::vec3& up) {
    const float length = glm::length(forward);
    if (length < 1e-6f) return glm::quat(1.f, 0.f, 0.f, 0.f);
    const glm::vec3 f = forward / length;
    glm::vec3 u = up;
    // An up parallel to forward leaves no plane to turn in: pick another.
    if (glm::length(glm::cross(u, f)) < 1e-6f) u = std::abs(f.y) < 0.99f ? glm::vec3(0, 1, 0) : glm::vec3(0, 0, -1);
    return glm::normalize(glm::quatLookAtLH(f, u));
}

glm::quat angleAxis(float degrees, const glm::vec3& axis) {
    // The axis may have any length, as it is divided out; one near zero gives no rotation.
    const float length = glm::length(axis);
    if (length < 1e-6f) return glm::quat(1.f, 0.f, 0.f, 0.f);
    return glm::angleAxis(glm::radians(degrees), axis / length);
}

float angle(const glm::vec3& from, const glm::vec3& to) {
    const float denominator = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
    if (denominator < 1e-15f) return 0.f;
    // Rounding can push the cosine of parallel vectors just past 1, where acos gives NaN.
    const float cosine = clamp(glm::dot(from, to) / denominator, -1.f, 1.f);
    return glm::degrees(std::acos(cosine));
}

float signedAngle(const glm::vec3& from, const glm::vec3& to, const glm::vec3& axis) {
    const float unsignedAngle = angle(from, to);
    // The axis decides the sign: x to y is 90 about +z and -90 about -z. Parallel and opposite
    // vectors give a side of 0 and stay positive.
    const float side = glm::dot(axis, glm::cross(from, to));
    return side < 0.f ? -unsignedAngle : unsignedAngle;
}

glm::vec3 randomInsideUnitSphere() {
    // Rejection keeps the draw uniform; on average fewer than two tries.
    for (;;) {
        // Each try takes three draws, so the number used from the random sequence varies between
        // calls.
        const glm::vec3 p(Random::Range(-1.f, 1.f), Random::Range(-1.f, 1.f), Random::Range(-1.f, 1.f));
        if (glm::dot(p, p) <= 1.f) return p;
    }
}

}  // namespace engine::math
