/*
 * Builds the default headless services, swaps them on request and passes frame starts, scene
 * unloads and the screen description to each in one fixed order. The free functions look the
 * services up through the current App on each call, so they follow an install or a change of App.
 * The headless accessors add a checked downcast for code that steers a service.
 */
#include "platform/Platform.h"

#include <stdexcept>
#include <typeinfo>

#include "engine/core/App.h"

namespace platform {
namespace {

// Service is deduced from the reference passed in and hides platform::Service here. The cast also
// accepts a class derived from Headless; the error names the interface asked for, not the class
// installed.
template <class Headless, class Service>
Headless& headless(Service& service) {
    if (auto* h = dynamic_cast<Headless*>(&service)) return *h;
    throw std::logic_error(std::string("the installed service is not headless: ") + typeid(Service).name());
}

template <class T>
void replace(std::unique_ptr<T>& slot, std::unique_ptr<T> service) {
    // Null is refused before the slot changes, because the accessors dereference it unchecked.
    if (!service) throw std::invalid_argument("a service to install is required");
    // The old service is destroyed here: references to it end, and listeners connected to its
    // signals aren't carried over to the new one.
    slot = std::move(service);
}

}  // namespace

// system_ is declared after games_ and webView_, so it is built after them and destroyed before
// them. The lambdas read it when called, which must not happen while those two are being built or
// destroyed; reading it late also lets them see a SystemInfo installed afterwards.
Services::Services()
    : ads_(std::make_unique<HeadlessAdNetwork>()),
      games_(std::make_unique<HeadlessGamesService>([this] { return system_->online(); })),
      webView_(std::make_unique<HeadlessWebView>([this] { return system_->online(); })),
      rating_(std::make_unique<HeadlessRatingPrompt>()),
      launcher_(std::make_unique<HeadlessAppLauncher>()),
      localization_(std::make_unique<HeadlessLocalization>()),
      system_(std::make_unique<HeadlessSystemInfo>()),
      weather_(std::make_unique<HeadlessWeatherPackage>()),
      clock_(std::make_unique<HeadlessWallClock>()) {}

Services::~Services() = default;

void Services::install(std::unique_ptr<AdNetwork> service) { replace(ads_, std::move(service)); }
void Services::install(std::unique_ptr<GamesService> service) { replace(games_, std::move(service)); }
void Services::install(std::unique_ptr<WebView> service) { replace(webView_, std::move(service)); }
void Services::install(std::unique_ptr<RatingPrompt> service) { replace(rating_, std::move(service)); }
void Services::install(std::unique_ptr<AppLauncher> service) { replace(launcher_, std::move(service)); }
void Services::install(std::unique_ptr<Localization> service) { replace(localization_, std::move(service)); }
void Services::install(std::unique_ptr<SystemInfo> service) { replace(system_, std::move(service)); }
void Services::install(std::unique_ptr<WeatherPackage> service) { replace(weather_, std::move(service)); }
void Services::install(std::unique_ptr<WallClock> service) { replace(clock_, std::move(service)); }

// This order decides who runs first in a frame and whose lines come first in the description:
// "screen: kept awake" stands above "rating prompt: open".
std::array<Service*, 9> Services::all() const {
    return {system_.get(), clock_.get(), localization_.get(), ads_.get(),    games_.get(),
            webView_.get(), rating_.get(), launcher_.get(),   weather_.get()};
}

void Services::frameBegin() {
    for (Service* s : all()) s->frameBegin();
}

void Services::sceneUnloaded() {
    for (Service* s : all()) s->sceneUnloaded();
}

void Services::describe(std::ostream& out) const {
    for (const Service* s : all()) s->describe(out);
}

Services& services() { return engine::App::current().system<Services>(); }

AdNetwork& ads() { return services().ads(); }
GamesService& games() { return services().games(); }
WebView& webView() { return services().webView(); }
RatingPrompt& rating() { return services().rating(); }
AppLauncher& launcher() { return services().launcher(); }
Localization& localization() { return services().localization(); }
SystemInfo& systemInfo() { return services().systemInfo(); }
WeatherPackage& weather() { return services().weather(); }
WallClock& clock() { return services().clock(); }
Files& files() { return services().files(); }
LocalTime now() { return clock().now(); }

HeadlessAdNetwork& headlessAds() { return headless<HeadlessAdNetwork>(ads()); }
HeadlessGamesService& headlessGames() { return headless<HeadlessGamesService>(games()); }
HeadlessWebView& headlessWebView() { return headless<HeadlessWebView>(webView()); }
HeadlessRatingPrompt& headlessRating() { return headless<HeadlessRatingPrompt>(rating()); }
HeadlessAppLauncher& headlessLauncher() { return headless<HeadlessAppLauncher>(launcher()); }
HeadlessLocalization& headlessLocalization() { return headless<HeadlessLocalization>(localization()); }
HeadlessSystemInfo& headlessSystemInfo() { return headless<HeadlessSystemInfo>(systemInfo()); }
HeadlessWeatherPackage& headlessWeather() { return headless<HeadlessWeatherPackage>(weather()); }
HeadlessWallClock& headlessClock() { return headless<HeadlessWallClock>(clock()); }

}  // namespace platform
