#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/EventQueue.h"
#include "platform/Service.h"
#include "platform/Signal.h"

namespace platform {

enum class WebEdge { None, Top, Left, Bottom, Right };

struct WebTransition {
    bool show = true;
    bool fade = false;
    WebEdge edge = WebEdge::None;
    float duration = 0.f;
};

// Error codes a page error carries (the device's web view numbers).
inline constexpr int kWebErrorHostLookup = -2;
inline constexpr int kWebErrorUnsupportedScheme = -10;
inline constexpr int kWebErrorBadUrl = -12;
inline constexpr int kWebErrorFileNotFound = -14;

// What a URL may load: a remote page only over https, a file only from the app's assets.
enum class PageKind { Remote, Asset, Refused };
struct PageAddress {
    PageKind kind = PageKind::Refused;
    std::filesystem::path file;  // the asset file, for PageKind::Asset
};
PageAddress classifyPage(std::string_view url);

// An embedded full-screen web view. It has no script bridge and remote pages get no file access;
// a refused address ends in a page error like any failed load. Events arrive on a later frame.
class WebView : public Service {
public:
    virtual void load(const std::string& url) = 0;
    virtual void show(bool fade, WebEdge edge, float duration) = 0;
    virtual void hide(bool fade, WebEdge edge, float duration) = 0;
    virtual bool visible() const = 0;
    // Whether the view itself handles the Back key.
    virtual void setBackButtonEnabled(bool enabled) = 0;
    virtual bool backButtonEnabled() const = 0;

    // The file URL of a page among the assets ("local_www/index.html"); empty for a path that is
    // not plain.
    static std::string assetUrl(std::string_view relativePath);

    // Status code and address of a finished page.
    Signal<int, const std::string&>& pageFinished() { return pageFinished_; }
    // Error code and message of a failed load.
    Signal<int, const std::string&>& pageError() { return pageError_; }

protected:
    void raiseFinished(int status, const std::string& url) const { pageFinished_.emit(status, url); }
    void raiseError(int code, const std::string& message) const { pageError_.emit(code, message); }

private:
    Signal<int, const std::string&> pageFinished_;
    Signal<int, const std::string&> pageError_;
};

// Loads nothing from the network: remote pages answer as scripted (status 200 unless told
// otherwise) while the device is online and fail while it is not; asset pages load when the file
// exists. Every request and transition is recorded.
class HeadlessWebView : public WebView {
public:
    explicit HeadlessWebView(std::function<bool()> online = [] { return true; });

    void load(const std::string& url) override;
    void show(bool fade, WebEdge edge, float duration) override;
    void hide(bool fade, WebEdge edge, float duration) override;
    bool visible() const override { return visible_; }
    void setBackButtonEnabled(bool enabled) override { backButton_ = enabled; }
    bool backButtonEnabled() const override { return backButton_; }

    // Steering.
    void respond(const std::string& url, int status) { responses_[url] = Response{status, 0, {}}; }
    void fail(const std::string& url, int code, std::string message) { responses_[url] = Response{0, code, std::move(message)}; }
    void setLoadDelay(float seconds) { loadDelay_ = seconds; }

    // Recorded.
    const std::vector<std::string>& requests() const { return requests_; }
    const std::string& currentUrl() const { return currentUrl_; }
    const std::vector<WebTransition>& transitions() const { return transitions_; }
    bool loading() const { return !queue_.empty(); }

    void frameBegin() override { queue_.pump(); }
    void describe(std::ostream& out) const override;

private:
    struct Response {
        int status = 200;
        int errorCode = 0;
        std::string message;
    };
    void finish(std::uint64_t load, int status, const std::string& url);
    void error(std::uint64_t load, int code, const std::string& message);

    std::function<bool()> online_;
    EventQueue queue_;
    std::map<std::string, Response, std::less<>> responses_;
    float loadDelay_ = 0.f;
    std::uint64_t loadCount_ = 0;  // a newer load makes an older one's answer stale
    bool visible_ = false;
    bool backButton_ = true;
    std::vector<std::string> requests_;
    std::string currentUrl_;
    std::vector<WebTransition> transitions_;
};

}  // namespace platform
