#pragma once
// Scalar and vector helpers in the game's frame: left-handed, y up, the road along +z, x across,
// angles in degrees. Euler angles go through eulerToQuat / quatToEuler (Transform.h, z then x then y).
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>

namespace engine::math {

inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

float clamp(float value, float min, float max);
float clamp01(float value);

// Linear interpolation; the plain form clamps t to [0, 1].
float lerp(float a, float b, float t);
float lerpUnclamped(float a, float b, float t);
glm::vec3 lerp(const glm::vec3& a, const glm::vec3& b, float t);
glm::vec3 lerpUnclamped(const glm::vec3& a, const glm::vec3& b, float t);
// Spherical interpolation of two vectors about the origin: the direction turns along the great
// circle and the length goes linearly; t is clamped to [0, 1]. A zero vector on either side turns
// nothing (the result is the linear mix), and opposite directions turn about some perpendicular axis.
glm::vec3 slerp(const glm::vec3& a, const glm::vec3& b, float t);
// Where `value` lies between a and b, clamped to [0, 1]; 0 when a == b.
float inverseLerp(float a, float b, float value);

// Wraps into [0, length).
float repeat(float t, float length);
// Goes 0 → length → 0 as t grows.
float pingPong(float t, float length);

// The shortest signed difference from `current` to `target`, in (-180, 180].
float deltaAngle(float current, float target);
// Interpolates angles along the shorter way round; t is clamped to [0, 1].
float lerpAngle(float a, float b, float t);

// Moves toward the target by at most maxDelta, never past it.
float moveTowards(float current, float target, float maxDelta);
glm::vec3 moveTowards(const glm::vec3& current, const glm::vec3& target, float maxDelta);
float moveTowardsAngle(float current, float target, float maxDelta);

// A critically damped spring toward the target, reaching it in about smoothTime seconds.
// `velocity` is the caller's state between calls. deltaTime defaults to Time::deltaTime().
float smoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed = kInfinity);
float smoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime);
glm::vec3 smoothDamp(const glm::vec3& current, const glm::vec3& target, glm::vec3& velocity, float smoothTime,
                     float maxSpeed = kInfinity);
glm::vec3 smoothDamp(const glm::vec3& current, const glm::vec3& target, glm::vec3& velocity, float smoothTime,
                     float maxSpeed, float deltaTime);
// As smoothDamp, for angles in degrees, along the shorter way round.
float smoothDampAngle(float current, float target, float& velocity, float smoothTime, float maxSpeed = kInfinity);
float smoothDampAngle(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                      float deltaTime);

// The rotation whose forward (+z) axis points along `forward` with its up axis toward `up`.
// A zero forward gives the identity.
glm::quat lookRotation(const glm::vec3& forward, const glm::vec3& up = glm::vec3(0.f, 1.f, 0.f));
// Rotation of `degrees` about `axis`.
glm::quat angleAxis(float degrees, const glm::vec3& axis);

// Unsigned angle between two vectors in degrees; 0 when either is a zero vector.
float angle(const glm::vec3& from, const glm::vec3& to);
// Angle from `from` to `to` about `axis`, in degrees; positive when turning clockwise seen from
// the tip of the axis in this left-handed frame (from +z toward +x about +y: +90).
float signedAngle(const glm::vec3& from, const glm::vec3& to, const glm::vec3& axis);

// A uniform random point inside (or on) the unit sphere, drawn from engine::Random.
glm::vec3 randomInsideUnitSphere();

}  // namespace engine::math
