/*
 * Connects the runner to its surroundings: it finds the assets folder and passes the language,
 * video and clock settings on to the headless platform services.
 */
#include "app/RunnerHooks.h"

#include <unistd.h>

#include "app/Runner.h"
#include "platform/Platform.h"
#include "platform/SystemInfo.h"

namespace app {
namespace fs = std::filesystem;

fs::path assetsFolder() {
    std::error_code ec;
    // The link names the running binary itself, so the search does not depend on the working
    // directory.
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        const fs::path beside = self.parent_path() / "assets";
        if (fs::is_directory(beside, ec)) return beside;
    }
    return fs::path(BIKEGAME_SOURCE_ASSETS);
}

void applyDeviceSettings(const RunnerOptions& options) {
    // An empty language leaves the service's own setting untouched.
    if (!options.language.empty()) platform::headlessSystemInfo().setSystemLanguage(options.language);
}

bool scriptVideo(const std::string& state) {
    platform::HeadlessAdNetwork& network = platform::headlessAds();
    if (state == "ready") {
        // A video now, and a new one a second after each show, as the network does by default.
        network.setVideoFill(1.f, 1.f);
        network.setVideoReady(true);
        return true;
    }
    if (state == "none") {
        network.setVideoFill(std::nullopt, std::nullopt);
        network.setVideoReady(false);
        return true;
    }
    return false;
}

// The clock takes seconds: 1.5 hours advance it by 5400.
void scriptClock(double hours) { platform::headlessClock().advance(hours * 3600.0); }

}  // namespace app
