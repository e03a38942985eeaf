/*
 * Checks package ids and URLs before the launcher acts on them. openStorePage builds a store
 * address from a checked id and passes it to openUrl, where it is checked again as a URL. The
 * headless launcher records what it accepts, and launches only ids in its installed set.
 */
#include "platform/AppLauncher.h"

#include "engine/core/Log.h"
#include "platform/UrlText.h"

namespace platform {
namespace {

// Plain ASCII ranges, so the locale plays no part.
bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool isValidPackageName(std::string_view id) {
    int segments = 0;
    std::size_t start = 0;
    for (;;) {
        const auto dot = id.find('.', start);
        const auto segment = id.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
        // An empty segment fails here, which covers an empty id, "a..b" and a dot at either end.
        if (segment.empty() || !isLetter(segment.front())) return false;
        for (char c : segment)
            if (!isLetter(c) && !isDigit(c) && c != '_') return false;
        ++segments;
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    // "com.example" has two segments and passes; "example" has one and fails.
    return segments >= 2;
}

std::string urlEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    // Unsigned, so that the shift below stays within 0 to 15 for bytes above 127: 0xE9 gives
    // "%E9".
    for (unsigned char c : text) {
        if (isLetter(static_cast<char>(c)) || isDigit(static_cast<char>(c)) || c == '-' || c == '.' || c == '_' ||
            c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

std::string storePageUrl(std::string_view packageId) {
    if (!isValidPackageName(packageId)) return {};
    return "market://details?id=" + urlEncode(packageId);
}

bool isOpenableUrl(std::string_view url) {
    // Refuses spaces, control characters and DEL anywhere in the address; bytes above 127 pass.
    for (unsigned char c : url)
        if (c <= ' ' || c == 0x7f) return false;
    if (startsWithNoCase(url, "https://")) return url.size() > 8 && url[8] != '/';
    if (startsWithNoCase(url, "market://")) return url.size() > 9;
    return false;
}

bool AppLauncher::openStorePage(const std::string& packageId) {
    const std::string url = storePageUrl(packageId);
    if (url.empty()) {
        engine::Log::warning("package id refused: " + packageId);
        return false;
    }
    return openUrl(url);
}

bool HeadlessAppLauncher::isInstalled(const std::string& packageId) const {
    return isValidPackageName(packageId) && installed_.count(packageId) > 0;
}

bool HeadlessAppLauncher::launch(const std::string& packageId) {
    if (!isValidPackageName(packageId)) {
        engine::Log::warning("package id refused: " + packageId);
        return false;
    }
    // An id that is valid but not installed fails without a log entry.
    if (!installed_.count(packageId)) return false;
    launched_.push_back(packageId);
    return true;
}

bool HeadlessAppLauncher::openUrl(const std::string& url) {
    if (!isOpenableUrl(url)) {
        engine::Log::warning("URL refused: " + url);
        return false;
    }
    openedUrls_.push_back(url);
    return true;
}

}  // namespace platform
