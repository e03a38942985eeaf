#pragma once
#include <ostream>

// The ride block of `show`: the level state and clocks, the cameras and controls, the bike's place,
// speed and drive, its shield and the rider's hits.
void describeRide(std::ostream& out);
