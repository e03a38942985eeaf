#pragma once
#include <cstdint>
#include <string>

// The figures of a ride's money and distance: every ride starts at z = -900, and one coin is paid
// per ten metres ridden.
namespace ridemoney {

inline constexpr float kStartZ = -900.f;

// Metres ridden by a bike root at world z.
float distanceRidden(float z);
// One coin per ten metres, computed in single precision and rounded half to even.
int distanceCoins(float metres);
// The metres as kilometres rounded to two decimals, half to even, without trailing zeros ("0.62", "0").
std::string kilometres(float metres);
// Digits in groups of three split by "," ("1,600").
std::string grouped(std::int64_t amount);
// The bonus a real level 15 or 16 pays on top of the level's coins; 0 on every other level.
int extraReward(int globalLevel, int realLevel);

}  // namespace ridemoney
