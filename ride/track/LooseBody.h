#pragma once

namespace engine {
class Object;
class Rigidbody;
}  // namespace engine

namespace trackplacement {

// Seconds a struck obstacle flies or falls before it is hidden.
inline constexpr float kHideAfterSeconds = 3.f;

// The obstacle's rigid body, made when it has none, free on every axis and no longer kinematic.
engine::Rigidbody& looseBody(engine::Object& obstacle);

}  // namespace trackplacement
