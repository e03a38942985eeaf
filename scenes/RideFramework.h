#pragma once

namespace scenes {

// The ride ambience's clips ("Ambience/..."); safe to call more than once.
void registerRideAmbience();
// Adds to the ride scene being built what the framework places in it: the navigation state, the
// audio manager and the ride ambience.
void addFrameworkToRide();

}  // namespace scenes
