#pragma once

namespace scenes {

// The ride scene: every level of every track runs in it.
inline constexpr const char* kDesertScene = "desert";
void registerDesertScene();

}  // namespace scenes
