#pragma once

namespace scenes {

// A small first scene of the engine's own: it stands in until the game's splash exists.
inline constexpr const char* kDemoScene = "EngineDemo";
void registerDemoScene();

}  // namespace scenes
