#pragma once
#include <memory>

namespace engine {
class Object;
}

namespace scenes {

// The home lanes of the two rivals, at the road's edges.
inline constexpr float kLeftRivalHome = 0.95f;
inline constexpr float kRightRivalHome = 4.75f;

// A rival rider on its own physics bike, at its home edge beside the player's start: the root
// (named with "opponentFatguy", on the rivals' layer) with its body, rear wheel, centre of mass,
// knock-out trigger, health bar, driver, side detector and knock-out, and the rider model
// "opponentFatguy" with its kick, leg, wheels, meshes and clips. Each rival wears other meshes.
std::unique_ptr<engine::Object> makeRival(bool leftSide, engine::Object& playerBike);
// Each rival's knock-out knows the other.
void pairRivals(engine::Object& left, engine::Object& right);

}  // namespace scenes
