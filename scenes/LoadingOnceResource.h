#pragma once

namespace scenes {

// The scene values of the persistent root "LoadingOnce/LoadingOnce"; read when the template is
// first built in a run.
struct LoadingOnceSettings {
    bool DontLogGooglePlay = false;
    bool isLogEnabled = true;
    bool isFirstAppShowHighRecommented = false;
};
LoadingOnceSettings& loadingOnceSettings();

inline constexpr const char* kLoadingOnceResource = "LoadingOnce/LoadingOnce";
void registerLoadingOnceResource();

}  // namespace scenes
