#pragma once

namespace scenes {

// The lobby scene "Start": its audio manager and the three canvases of the window stack.
inline constexpr const char* kStartScene = "Start";
void registerStartScene();

}  // namespace scenes
