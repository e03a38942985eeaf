#pragma once
#include <array>

namespace scenes {

// The rider model templates, in the order the bike body picks them: first bike with the first and
// second rider, then the second bike with each.
inline constexpr std::array<const char*, 4> kRiderModels{
    "RiderModels/heavyBikeRider1", "RiderModels/heavyBikeRider2", "RiderModels/harleyBikeRider1",
    "RiderModels/harleyBikeRider2"};
// What a fatal crash throws.
inline constexpr const char* kRagdoll = "RiderModels/ragdollprefab";

void registerRiderModels();

}  // namespace scenes
