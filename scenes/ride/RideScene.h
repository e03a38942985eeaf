#pragma once
#include <string>
#include <vector>

namespace scenes {

// Registers the templates a ride instantiates by path (the rider models and the ragdoll).
void registerRideTemplates();
// Builds the ride's own objects into the scene being built: the bike, the cameras, the level
// canvas with the HUD, and the obstacles, wired to one another. The bike picks its rider model
// from `riderModels` (the game's four unless given).
void buildRide(const std::vector<std::string>& riderModels = {});

}  // namespace scenes
