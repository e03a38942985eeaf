#pragma once

namespace scenes {

// The lobby scene "Start": its audio manager, the three canvases of the window stack, the
// garage showcase root and the lobby's own canvas.
inline constexpr const char* kStartScene = "Start";
void registerStartScene();

}  // namespace scenes
