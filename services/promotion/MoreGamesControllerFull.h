#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/loading/MoreGamesPage.h"
#include "platform/Signal.h"

namespace engine {
class Object;
}

// The full-screen page of our other games in the embedded web view. It starts loading as soon as
// it exists, so a later request shows it at once: the remote page while the device is online,
// else the offline page among the assets, and the offline page whenever the remote one fails.
// Made once by the first scene and kept for the whole run; a second copy removes itself.
class MoreGamesControllerFull : public engine::Component, public MoreGamesPage {
public:
    static inline engine::Ref<MoreGamesControllerFull> Instance;
    static constexpr const char* kOfflinePage = "local_www/index.html";

    // The remote page.
    std::string url;
    // What frames the page; shown and hidden with it. Its "Button_CloseWeb" hides the page.
    engine::Ref<engine::Object> screen;
    int androidApiLevel = 0;

    bool Loaded() const { return loaded; }
    void setLoaded(bool value) { loaded = value; }

    // Not loaded yet: starts a load and shows nothing, so the player presses again.
    void Show() override;
    void Hide();
    void Load();
    void LoadLocal();
    void OnWebViewPageFinished(int statusCode, const std::string& pageUrl);
    void OnWebViewError(int errorCode, const std::string& errorMessage);

private:
    void onCreate() override;
    void onStart() override;
    void onDestroy() override;

    bool loaded = false;
    // The page being loaded is the offline one: its failure is not answered with itself again.
    bool loadingLocal_ = false;
    platform::Connection finished_;
    platform::Connection failed_;
};
