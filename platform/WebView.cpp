/*
 * Sorts page addresses into remote, asset and refused, and answers loads from a queue instead of a
 * real browser. A load classifies the URL, then posts one callback that ends in the finished or
 * the error signal when frameBegin pumps the queue. Each load takes a new number and its callback
 * carries it, so an answer for a replaced page is dropped.
 */
#include "platform/WebView.h"

#include "engine/core/Log.h"
#include "platform/Files.h"
#include "platform/UrlText.h"

namespace platform {
namespace {
namespace fs = std::filesystem;

bool hasControlOrBlank(std::string_view text) {
    // The bytes are read as unsigned because, where char is signed, UTF-8 bytes from 0x80 up would
    // be negative and count as blanks.
    for (unsigned char c : text)
        if (c <= ' ' || c == 0x7f) return true;
    return false;
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Turns each %XX into one byte, so "a%20b" gives "a b"; a malformed escape or an encoded NUL fails
// the whole text.
std::optional<std::string> percentDecode(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        // Both digits must exist: "%4" fails as 2 >= 2, while "%41" passes as 2 < 3.
        if (i + 2 >= text.size()) return std::nullopt;
        const int hi = hexValue(text[i + 1]), lo = hexValue(text[i + 2]);
        if (hi < 0 || lo < 0) return std::nullopt;
        const char c = static_cast<char>(hi * 16 + lo);
        if (c == '\0') return std::nullopt;
        out += c;
        i += 2;
    }
    return out;
}

// Works byte by byte; slashes stay plain so the path keeps its parts, and a space (0x20) becomes
// "%20" from its upper and lower four bits.
std::string percentEncodePath(std::string_view path) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : path) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                           c == '.' || c == '_' || c == '~' || c == '/';
        if (plain) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

fs::path absoluteNormal(const fs::path& p) {
    std::error_code ec;
    const fs::path a = fs::absolute(p, ec);
    return ec ? fs::path{} : a.lexically_normal();
}

// An address of an allowed scheme that is still refused is a bad URL; any other scheme is unsupported.
int refusalCode(std::string_view url) {
    if (startsWithNoCase(url, "https://") || startsWithNoCase(url, "file://")) return kWebErrorBadUrl;
    return url.find(':') == std::string_view::npos ? kWebErrorBadUrl : kWebErrorUnsupportedScheme;
}

}  // namespace

PageAddress classifyPage(std::string_view url) {
    if (hasControlOrBlank(url)) return {};
    if (startsWithNoCase(url, "https://")) {
        const std::string_view rest = url.substr(8);
        if (rest.empty() || rest.front() == '/' || rest.front() == '?' || rest.front() == '#') return {};
        return {PageKind::Remote, {}};
    }
    if (startsWithNoCase(url, "file://")) {
        const std::string_view rest = url.substr(7);
        if (rest.empty() || rest.front() != '/' || rest.find_first_of("?#") != std::string_view::npos) return {};
        const auto decoded = percentDecode(rest);
        if (!decoded) return {};
        // Decoding comes first so that "%2e%2e" is folded as ".." before the asset check sees the
        // path.
        const fs::path file = fs::path(*decoded).lexically_normal();
        if (!Files().isInAssets(file)) return {};
        return {PageKind::Asset, file};
    }
    return {};
}

std::string WebView::assetUrl(std::string_view relativePath) {
    if (!Files::isPlainRelative(relativePath)) return {};
    const fs::path file = absoluteNormal(Files().assetsFolder() / fs::path(std::string(relativePath)));
    return "file://" + percentEncodePath(file.generic_string());
}

HeadlessWebView::HeadlessWebView(std::function<bool()> online) : online_(std::move(online)) {}

void HeadlessWebView::load(const std::string& url) {
    requests_.push_back(url);
    const std::uint64_t id = ++loadCount_;
    queue_.clear();
    const PageAddress page = classifyPage(url);
    switch (page.kind) {
        case PageKind::Refused:
            engine::Log::warning("web page refused: " + url);
            // A refusal skips the load delay but still goes through the queue, so load itself
            // raises no signal.
            queue_.post(0, [this, id, url] { error(id, refusalCode(url), "refused: " + url); });
            return;
        case PageKind::Asset:
            queue_.post(loadDelay_, [this, id, url, file = page.file] {
                std::error_code ec;
                // The file is looked up when the answer is due, not when the load is requested.
                if (fs::is_regular_file(file, ec)) finish(id, 200, url);
                else error(id, kWebErrorFileNotFound, "file not found: " + url);
            });
            return;
        case PageKind::Remote:
            queue_.post(loadDelay_, [this, id, url] {
                // The connection and the scripted answer are read when the callback runs, so a
                // change made during the delay still counts.
                if (!online_()) return error(id, kWebErrorHostLookup, "net::ERR_INTERNET_DISCONNECTED");
                const auto it = responses_.find(url);
                const Response response = it != responses_.end() ? it->second : Response{};
                if (response.errorCode != 0) error(id, response.errorCode, response.message);
                else finish(id, response.status, url);
            });
            return;
    }
}

void HeadlessWebView::finish(std::uint64_t load, int status, const std::string& url) {
    if (load != loadCount_) return;
    // Set before the signal so that listeners already see the new address; a failed load keeps the
    // previous one.
    currentUrl_ = url;
    raiseFinished(status, url);
}

void HeadlessWebView::error(std::uint64_t load, int code, const std::string& message) {
    if (load != loadCount_) return;
    raiseError(code, message);
}

void HeadlessWebView::show(bool fade, WebEdge edge, float duration) {
    transitions_.push_back({true, fade, edge, duration});
    visible_ = true;
}

void HeadlessWebView::hide(bool fade, WebEdge edge, float duration) {
    transitions_.push_back({false, fade, edge, duration});
    visible_ = false;
}

void HeadlessWebView::describe(std::ostream& out) const {
    if (visible_) out << "web view: " << (currentUrl_.empty() ? "(blank)" : currentUrl_) << "\n";
}

}  // namespace platform
