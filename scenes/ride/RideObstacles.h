#pragma once
#include <memory>

namespace engine {
class Object;
}

namespace scenes {

// Distances from the start line (metres) of the obstacles placed on the bike's line.
inline constexpr float kBarrelDistance = 200.f;
inline constexpr float kRampDistance = 420.f;

// A barrel that slows the game for a moment as the bike strikes it.
std::unique_ptr<engine::Object> makeBarrel();
// A kicker ramp: the root "Ramp" with its rideable deck, the "rampStart" trigger before it and the
// marker that pulls a bike passing beside it onto its line.
std::unique_ptr<engine::Object> makeRamp();

}  // namespace scenes
