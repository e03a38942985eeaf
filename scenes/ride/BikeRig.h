#pragma once
#include <memory>

namespace engine {
class Object;
}

namespace scenes {

// Where every ride starts: the road's start line, in the middle lane.
inline constexpr float kRideStartZ = -900.f;
inline constexpr float kRideStartX = 2.2f;

// The player's bike: the root "bikeParent" tagged "Player" with its body, wheel colliders, centre
// of mass, wheel meshes and effects, the bike body, steering, globals, finish, combat controller and
// revive, and the intro sweep camera that flies around it. References to the cameras, the rivals and
// the interface are wired by the ride scene.
std::unique_ptr<engine::Object> makeBike();

}  // namespace scenes
