#pragma once
#include <memory>

namespace engine {
class Object;
}

namespace scenes {

// The kinds of obstacle the ride's obstacle sets are made of, each standing at road level at
// (x, z) in its parent's frame. What the bike does to them, and they to it:
//   roadBarrier   knocked flying by a bike within 3 m of it, one hit (on the verges, to be dodged)
//   trafficCone   knocked flying when the bike touches it
//   fireBarrel    a burning barrel; riding into it slows the game and costs one hit
//   woodCrate     breaks as the bike comes at it, costs nothing
//   brokenCrates  the scattered pieces of crates by the roadside
//   concreteBlock ends the ride's life at once
//   parkedCar     a car standing in a lane; ends the ride's life at once
//   roadMine      blows up under the bike: a "Mine" kills, a small one costs one hit
std::unique_ptr<engine::Object> roadBarrier(float x, float z);
std::unique_ptr<engine::Object> trafficCone(float x, float z);
std::unique_ptr<engine::Object> fireBarrel(float x, float z);
std::unique_ptr<engine::Object> woodCrate(float x, float z);
std::unique_ptr<engine::Object> brokenCrates(float x, float z);
std::unique_ptr<engine::Object> concreteBlock(float x, float z);
std::unique_ptr<engine::Object> parkedCar(float x, float z);
std::unique_ptr<engine::Object> roadMine(float x, float z, bool small);

// A kicker ramp: a root named "Ramp" with its rideable deck, the "rampStart" trigger across the
// road before it and the marker that pulls a bike passing beside it onto its line.
std::unique_ptr<engine::Object> makeRamp(float x, float z);

}  // namespace scenes
