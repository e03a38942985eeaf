#pragma once
#include <optional>
#include <string>

// The display name of the catalogue's bike at `index`; nothing when the catalogue is not there or
// holds no bike there.
std::optional<std::string> TriedBikeName(int index);
