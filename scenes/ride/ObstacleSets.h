#pragma once
#include <memory>

namespace engine {
class Object;
}

namespace scenes {

inline constexpr int kObstacleSets = 12;

// Obstacle set `index` (0 to 11) of the track builder: a hidden parent whose children are the
// obstacles. The sets placed on a grid stand at z 0 until they are placed; the fixed sets (5 for
// the jeep levels, 11 for the helicopter levels) stand where they are.
std::unique_ptr<engine::Object> makeObstacleSet(int index);

}  // namespace scenes
