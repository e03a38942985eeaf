#pragma once

namespace enginetest {

// A small scene of the engine's own, with nothing of the game in it: it counts its boots in the
// store ("DemoBoots") and quits on Back.
inline constexpr const char* kDemoScene = "EngineDemo";
void registerDemoScene();

}  // namespace enginetest
