#pragma once
#include <memory>

namespace engine {
class Object;
}

namespace scenes {

// The enemies and traffic of the ride's obstacle sets, each standing at (x, z) in its set's frame.
//   trafficCar  a car group that drives off as the player comes near; guns and missiles wreck it
//   gangster    an axe man in a lane; a gun kills him
//   jeepRig     the rocket jeep of the jeep levels, with its launcher, rocket and wreck
//   heliRig     the helicopter with its launcher and missile, and the falling-rocket placer
std::unique_ptr<engine::Object> trafficCar(float x, float z);
std::unique_ptr<engine::Object> gangster(float x, float z);
std::unique_ptr<engine::Object> jeepRig();
std::unique_ptr<engine::Object> heliRig();
// A falling rocket ("missile1", "missile2"): a hidden top-level object the placer moves.
std::unique_ptr<engine::Object> fallingRocket(const char* name);

}  // namespace scenes
