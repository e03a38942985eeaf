#pragma once
#include <optional>
#include <string_view>

namespace missionmap {

// The level number a node or a mission plane carries in its name: a whole number, nothing else.
std::optional<int> levelNumberOf(std::string_view text);

}  // namespace missionmap
