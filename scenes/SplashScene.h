#pragma once

namespace scenes {

// The first scene: the splash screen with its progress bar.
inline constexpr const char* kSplashScene = "Splash";
void registerSplashScene();

}  // namespace scenes
