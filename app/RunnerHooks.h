#pragma once
#include <filesystem>

namespace app {

struct RunnerOptions;

// Where the text assets are: beside the binary when installed, else the source tree's.
std::filesystem::path assetsFolder();
// Puts the runner's device settings (the system language …) into the platform services.
void applyDeviceSettings(const RunnerOptions& options);

}  // namespace app
