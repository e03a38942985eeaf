#pragma once
#include <iosfwd>
#include <optional>
#include <string>

namespace app {

class Runner;

struct RideOptions {
    int level = 1;                // the real level, 1 to 16
    std::string track = "beach";  // the track it belongs to
    double maxSeconds = 600.0;    // game seconds of riding before the ride counts as stuck
    bool combat = false;          // the autopilot fights the rivals
    bool revive = false;          // the autopilot takes a revive offer
    int gun = -1;                 // the gun written to "pistolSelect" before the ride; -1 leaves it
};

// Reads the ride command's arguments; a message saying what is wrong when they are not usable.
std::optional<std::string> readRideOptions(const std::string& level, const std::string& track,
                                           const std::string& maxSeconds, RideOptions& options);
// Reads --gun: a gun index 0 to 8.
std::optional<std::string> readGun(const std::string& gun, RideOptions& options);

// Rides the level from the booted game to its ending, as a player would: it selects the level,
// enters the ride by the lobby's play button and lets the autopilot ride. Prints one line:
//   cleared|over level G real R distance D m coins C knockouts K time T s frames F shots S hits H
//   jeep J cars N gangsters X
// (S shots resolved against a target in reach, H of them hits; J the jeep's health, 0 without a
// jeep; N the mission cars still to wreck; X the gangsters killed).
// and quits, saving; exit 0. Still riding after the limit: "stuck in <state> ..." and exit 1.
int runRide(Runner& runner, const RideOptions& options, std::ostream& out);

}  // namespace app
