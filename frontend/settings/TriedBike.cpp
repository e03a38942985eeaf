#include "frontend/settings/TriedBike.h"

std::optional<std::string> TriedBikeName(int /*index*/) { return std::nullopt; }
