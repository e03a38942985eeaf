#pragma once
// The game's way to the device: the current service of each kind, held per App, so a fresh App
// starts with fresh headless services. Tests and the runner steer the headless ones or install
// their own.
#include <array>
#include <memory>
#include <ostream>

#include "engine/core/System.h"
#include "platform/AdNetwork.h"
#include "platform/AppLauncher.h"
#include "platform/Files.h"
#include "platform/GamesService.h"
#include "platform/Localization.h"
#include "platform/RatingPrompt.h"
#include "platform/SystemInfo.h"
#include "platform/WallClock.h"
#include "platform/WeatherPackage.h"
#include "platform/WebView.h"

namespace platform {

// The engine system that holds the services; it delivers their queued answers at the start of
// every frame and adds what they show to the screen description.
class Services : public engine::System {
public:
    Services();
    ~Services() override;

    AdNetwork& ads() { return *ads_; }
    GamesService& games() { return *games_; }
    WebView& webView() { return *webView_; }
    RatingPrompt& rating() { return *rating_; }
    AppLauncher& launcher() { return *launcher_; }
    Localization& localization() { return *localization_; }
    SystemInfo& systemInfo() { return *system_; }
    WeatherPackage& weather() { return *weather_; }
    WallClock& clock() { return *clock_; }
    Files& files() { return files_; }

    // Replaces the service of that kind from now on.
    void install(std::unique_ptr<AdNetwork> service);
    void install(std::unique_ptr<GamesService> service);
    void install(std::unique_ptr<WebView> service);
    void install(std::unique_ptr<RatingPrompt> service);
    void install(std::unique_ptr<AppLauncher> service);
    void install(std::unique_ptr<Localization> service);
    void install(std::unique_ptr<SystemInfo> service);
    void install(std::unique_ptr<WeatherPackage> service);
    void install(std::unique_ptr<WallClock> service);

    void frameBegin() override;
    void sceneUnloaded() override;
    void describe(std::ostream& out) const override;

private:
    // Fixed order, so answers of different services arrive in the same order on every run.
    std::array<Service*, 9> all() const;

    std::unique_ptr<AdNetwork> ads_;
    std::unique_ptr<GamesService> games_;
    std::unique_ptr<WebView> webView_;
    std::unique_ptr<RatingPrompt> rating_;
    std::unique_ptr<AppLauncher> launcher_;
    std::unique_ptr<Localization> localization_;
    std::unique_ptr<SystemInfo> system_;
    std::unique_ptr<WeatherPackage> weather_;
    std::unique_ptr<WallClock> clock_;
    Files files_;
};

// The running App's services.
Services& services();

AdNetwork& ads();
GamesService& games();
WebView& webView();
RatingPrompt& rating();
AppLauncher& launcher();
Localization& localization();
SystemInfo& systemInfo();
WeatherPackage& weather();
WallClock& clock();
Files& files();
// The wall clock's local time now.
LocalTime now();

// The headless service of that kind, to steer; throws std::logic_error when another one is installed.
HeadlessAdNetwork& headlessAds();
HeadlessGamesService& headlessGames();
HeadlessWebView& headlessWebView();
HeadlessRatingPrompt& headlessRating();
HeadlessAppLauncher& headlessLauncher();
HeadlessLocalization& headlessLocalization();
HeadlessSystemInfo& headlessSystemInfo();
HeadlessWeatherPackage& headlessWeather();
HeadlessWallClock& headlessClock();

}  // namespace platform
