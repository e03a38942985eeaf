#pragma once
#include <cstdint>
#include <string>

namespace app {

// The longest a script line or --seconds may run: an hour of game time at 60 frames a second.
constexpr double mostSeconds = 3600.0;
constexpr std::int64_t mostFrames = 3600 * 60;
// The furthest a script line may move the device's clock on: ten years.
constexpr double mostClockHours = 87600.0;

// A finite decimal number, all of `text`: an optional sign, digits, a point and an exponent; no hex,
// no "nan" or "inf", no spaces.
bool parseNumber(const std::string& text, double& value);
// A decimal whole number from 0 to `most`, all of `text`: digits only.
bool parseWhole(const std::string& text, std::uint64_t most, std::uint64_t& value);

}  // namespace app
