#pragma once
#include <filesystem>
#include <string>

namespace app {

struct RunnerOptions;

// Where the text assets are: beside the binary when installed, else the source tree's.
std::filesystem::path assetsFolder();
// Puts the runner's device settings (the system language …) into the platform services.
void applyDeviceSettings(const RunnerOptions& options);
// The script's `video ready` / `video none`: whether the ad network has a rewarded video to show.
// False for any other word.
bool scriptVideo(const std::string& state);
// The script's `clock HOURS`: the device's clock jumps that far ahead, as if the player came back later.
void scriptClock(double hours);

}  // namespace app
