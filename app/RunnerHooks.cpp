#include "app/RunnerHooks.h"

#include <unistd.h>

#include "app/Runner.h"
#include "platform/Platform.h"
#include "platform/SystemInfo.h"

namespace app {
namespace fs = std::filesystem;

fs::path assetsFolder() {
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        const fs::path beside = self.parent_path() / "assets";
        if (fs::is_directory(beside, ec)) return beside;
    }
    return fs::path(BIKEGAME_SOURCE_ASSETS);
}

void applyDeviceSettings(const RunnerOptions& options) {
    if (!options.language.empty()) platform::headlessSystemInfo().setSystemLanguage(options.language);
}

}  // namespace app
