/*
 * Keeps one web view page ready and shows or hides it together with its frame. The first instance
 * registers itself, connects to the view's finished and error signals in onCreate, and begins
 * loading in onStart. Those signals decide the loaded flag, which Show consults, and a failed
 * remote load leads on to the offline page.
 */
#include "services/promotion/MoreGamesControllerFull.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Statics.h"
#include "engine/ui/Button.h"
#include "framework/startup/GameConfig.h"
#include "framework/util/GameUtility.h"
#include "framework/widgets/EventTriggerListener.h"
#include "platform/Platform.h"

namespace {
const engine::StaticReset resetMoreGames{[] { MoreGamesControllerFull::Instance.reset(); }};

constexpr float kTransition = 0.4f;
constexpr int kFirstHttpError = 400;
}  // namespace

void MoreGamesControllerFull::onCreate() {
    // A duplicate leaves before registering or connecting to the web view. Its onStart is held
    // back by the same instance test, and its onDestroy does not clear the first one's
    // registration.
    if (Instance && !Instance.is(this)) {
        engine::destroy(object());
        return;
    }
    Instance = this;
    install(*this, *this);
    engine::dontDestroyOnLoad(object());
    // An address already set on the component wins over the configured one.
    if (url.empty()) url = GameConfig::MoreGamesPageUrl;

    platform::WebView& view = platform::webView();
    finished_ = view.pageFinished().connect([this](int status, const std::string& page) { OnWebViewPageFinished(status, page); });
    failed_ = view.pageError().connect([this](int code, const std::string& message) { OnWebViewError(code, message); });
    view.setBackButtonEnabled(false);

    // Without a way out the page would cover the game for good.
    if (screen)
        EventTriggerListener::OnClickAddListener(GameUtility::FindDeepChild<engine::Button>(*screen, "Button_CloseWeb"),
                                                 [this] { Hide(); });
}

void MoreGamesControllerFull::onStart() {
    if (Instance.is(this)) Load();
}

void MoreGamesControllerFull::onDestroy() { engine::clearIfSelf(Instance, this); }

void MoreGamesControllerFull::Show() {
    if (!loaded) {
        Load();
        return;
    }
    if (screen) screen->setActive(true);
    platform::webView().show(false, platform::WebEdge::None, kTransition);
}

void MoreGamesControllerFull::Hide() {
    if (screen) screen->setActive(false);
    platform::webView().hide(false, platform::WebEdge::None, kTransition);
}

void MoreGamesControllerFull::Load() {
    // A page that has loaded is kept, so repeated calls cost nothing until an error clears the
    // flag.
    if (loaded) return;
    if (!platform::systemInfo().online()) {
        LoadLocal();
        return;
    }
    // Set before the load starts, so an error reported for this page is taken as a remote failure
    // and may fall back.
    loadingLocal_ = false;
    platform::webView().load(url);
}

void MoreGamesControllerFull::LoadLocal() {
    loadingLocal_ = true;
    platform::webView().load(platform::WebView::assetUrl(kOfflinePage));
}

void MoreGamesControllerFull::OnWebViewPageFinished(int statusCode, const std::string& pageUrl) {
    // A server's error page is no page of games.
    if (statusCode >= kFirstHttpError) {
        // A 404 from the remote page thus ends in LoadLocal, while a status below 400, such as
        // 200, marks the page as loaded.
        OnWebViewError(statusCode, "status " + std::to_string(statusCode) + " from " + pageUrl);
        return;
    }
    engine::Log::info("WebViewLoadFinish" + pageUrl);
    loaded = true;
}

void MoreGamesControllerFull::OnWebViewError(int /*errorCode*/, const std::string& errorMessage) {
    engine::Log::warning("Loaded failed ,message:" + errorMessage);
    // An error after an earlier success also clears the flag, so the next Show loads again instead
    // of showing the page.
    loaded = false;
    // The offline page failing stays not loaded until the next Show, instead of retrying for ever.
    if (loadingLocal_) return;
    LoadLocal();
}
