#pragma once
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Service.h"

namespace platform {

// An Android package id: at least two segments of [A-Za-z][A-Za-z0-9_]*, joined by '.'.
bool isValidPackageName(std::string_view id);
// Percent-encodes every byte but the unreserved ones (letters, digits, '-', '.', '_', '~').
std::string urlEncode(std::string_view text);
// "market://details?id=" and the encoded id; empty for an invalid id.
std::string storePageUrl(std::string_view packageId);
// The addresses the launcher hands to the system: https pages and store pages only.
bool isOpenableUrl(std::string_view url);

// The system's application launcher. Package ids and URLs from outside are checked here, before
// anything reaches the system: a refused one is logged and reported as false.
class AppLauncher : public Service {
public:
    virtual bool isInstalled(const std::string& packageId) const = 0;
    // Starts the package's launch activity; false when the id is invalid or nothing can launch it.
    virtual bool launch(const std::string& packageId) = 0;
    virtual bool openUrl(const std::string& url) = 0;
    // The store page of a package.
    bool openStorePage(const std::string& packageId);
};

// A device with a list of installed packages; launches and opened URLs are recorded.
class HeadlessAppLauncher : public AppLauncher {
public:
    bool isInstalled(const std::string& packageId) const override;
    bool launch(const std::string& packageId) override;
    bool openUrl(const std::string& url) override;

    void install(const std::string& packageId) { installed_.insert(packageId); }
    void uninstall(const std::string& packageId) { installed_.erase(packageId); }

    const std::vector<std::string>& launched() const { return launched_; }
    const std::vector<std::string>& openedUrls() const { return openedUrls_; }

private:
    std::set<std::string, std::less<>> installed_;
    std::vector<std::string> launched_;
    std::vector<std::string> openedUrls_;
};

}  // namespace platform
