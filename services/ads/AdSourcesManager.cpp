/*
 * Stands between the game and the platform's ad network. Creation publishes the instance and
 * registers the repeating check by name; start sets up the network, subscribes to its events and
 * loads the first banner. Network events then arrive in onAdEvent(), which keeps the loaded flags
 * current and answers the one stored reward callback. Pausing the application records the time
 * scale, and resuming restores it under conditions and puts the screen back to landscape.
 */
#include "services/ads/AdSourcesManager.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "framework/startup/LoadingOnces.h"
#include "platform/Callback.h"
#include "platform/Platform.h"
#include "ride/level/endlessmodeGraphics.h"

namespace {
using platform::AdEventKind;

const engine::StaticReset resetAdSources{[] { AdSourcesManager::instance.reset(); }};

void logAd(std::string_view text) { engine::Log::info("ads: " + std::string(text)); }

void logAdError(const platform::AdEvent& event) {
    engine::Log::warning("ads: " + std::string(toString(event.kind)) + ": " + event.error.description);
}

// Decides which events onAdEvent() drops while no banner is wanted, so a new banner kind has to be
// listed here as well.
bool isBannerEvent(AdEventKind kind) {
    switch (kind) {
        case AdEventKind::BannerLoaded:
        case AdEventKind::BannerLoadFailed:
        case AdEventKind::BannerClicked:
        case AdEventKind::BannerScreenPresented:
        case AdEventKind::BannerScreenDismissed:
        case AdEventKind::BannerLeftApplication: return true;
        default: return false;
    }
}
}  // namespace

void AdSourcesManager::onCreate() {
    instance = this;
    isNeedBanner = true;
    install(*this, *this);
    platform::systemInfo().setFullScreen(true);
    // The string must match the one given to invokeRepeating() in onStart().
    method("CheckInterstitial", &AdSourcesManager::CheckInterstitial);
}

void AdSourcesManager::onStart() {
    platform::AdNetwork& network = platform::ads();
    userId = network.advertiserId();
    network.validateIntegration();
    logAd("network version " + network.version());
    // The id is handed over before init, so the network starts up already knowing the user.
    network.setUserId(userId);
    network.init(appKey);

    // Connected before the first check and the banner load, so that their results reach
    // onAdEvent(). The handler is bound to this object's lifetime, and onDestroy() disconnects it
    // as well.
    adEvents = network.events().connect(platform::whileAlive(
        engine::Ref<AdSourcesManager>(this),
        [](AdSourcesManager& self, const platform::AdEvent& event) { self.onAdEvent(event); }));
    invokeRepeating("CheckInterstitial", 0.f, kInterstitialCheckSeconds);
    if (isNeedBanner) LoadBanner();
}

void AdSourcesManager::onDestroy() { adEvents.disconnect(); }

// ---- rewarded videos ----

void AdSourcesManager::ShowRewardVedio(std::function<void(bool)> callBack) {
    // One request is held at a time, and a new one takes the place of the old. With no video
    // loaded the callback gets false before this method returns.
    rewardVideoCallBack = std::move(callBack);
    if (!rewardVideoLoaded) {
        reportVideo(false);
        return;
    }
    platform::ads().showRewardedVideo();
    // The loaded video is used up; later events set the flag again.
    rewardVideoLoaded = false;
    if (LoadingOnces::Instance) LoadingOnces::Instance->isShowAppOpenAd = false;
}

void AdSourcesManager::reportVideo(bool rewarded) {
    // Taken before the call, so a callback that asks for another video keeps its new request.
    if (auto callBack = std::exchange(rewardVideoCallBack, {})) callBack(rewarded);
}

void AdSourcesManager::onAdEvent(const platform::AdEvent& event) {
    if (isBannerEvent(event.kind) && !isNeedBanner) return;
    switch (event.kind) {
        case AdEventKind::RewardedAvailabilityChanged:
            logAd(std::string("rewarded video available: ") + (event.available ? "yes" : "no"));
            rewardVideoLoaded = event.available;
            break;
        case AdEventKind::Rewarded:
            logAd("rewarded video rewarded");
            reportVideo(true);
            rewardVideoLoaded = platform::ads().isRewardedVideoAvailable();
            break;
        case AdEventKind::RewardedClosed:
            logAd("rewarded video closed");
            // A closed video reports false only if nothing was reported before. With Rewarded
            // first and no new request in between, the callback was already taken and told true,
            // so this finds an empty slot and does nothing.
            reportVideo(false);
            rewardVideoLoaded = platform::ads().isRewardedVideoAvailable();
            break;
        case AdEventKind::RewardedShowFailed:
            logAdError(event);
            reportVideo(false);
            break;
        case AdEventKind::BannerLoaded:
            logAd("banner loaded");
            isBannerLoaded = true;
            // Loading does not mean showing: the banner stays hidden until ShowBanner() is called.
            platform::ads().hideBanner();
            break;
        case AdEventKind::BannerLoadFailed:
            logAdError(event);
            isBannerLoaded = false;
            break;
        // Only logged, so a failed load does not lead straight to another request.
        case AdEventKind::InterstitialLoadFailed: logAdError(event); break;
        case AdEventKind::InterstitialShowFailed:
            logAdError(event);
            // Called for its side effect: if no interstitial is ready, it starts loading the next
            // one.
            IsInterstitialVideoReady();
            break;
        case AdEventKind::InterstitialShown:
        case AdEventKind::InterstitialClosed:
            logAd(toString(event.kind));
            IsInterstitialVideoReady();
            break;
        default: logAd(toString(event.kind)); break;
    }
}

// ---- banners ----

void AdSourcesManager::ShowBanner() {
    // Without a loaded banner this only starts a load, which ends hidden; a later call then
    // displays it.
    if (isBannerLoaded) platform::ads().displayBanner();
    else LoadBanner();
}

void AdSourcesManager::HideBanner() { platform::ads().hideBanner(); }

void AdSourcesManager::LoadBanner() {
    platform::ads().loadBanner(platform::BannerSize::Rectangle, platform::BannerPosition::Top);
    // Keeps the banner out of sight from the moment it is requested; the loaded event hides it
    // once more.
    platform::ads().hideBanner();
}

// ---- interstitials ----

bool AdSourcesManager::IsInterstitialVideoReady() {
    // The answer is the state before any load, so false can also mean that a load has just been
    // started.
    const bool ready = platform::ads().isInterstitialReady();
    if (!ready) LoadInterstitial();
    return ready;
}

void AdSourcesManager::LoadInterstitial() {
    if (!platform::ads().isInterstitialReady()) platform::ads().loadInterstitial();
}

void AdSourcesManager::ShowInterstitial(const std::function<void()>& callBack, bool /*forceShow*/) {
    if (callBack) callBack();
}

// ---- pause and resume ----

void AdSourcesManager::onPause(bool paused) {
    platform::ads().onApplicationPause(paused);
    if (paused) {
        timeScaleBeforePause = engine::Time::timeScale();
        return;
    }
    restoreTimeScale();
    // Forgets the recorded scale, so a resume without a pause before it changes nothing.
    timeScaleBeforePause.reset();
    startRoutine(keepLandscape());
}

void AdSourcesManager::restoreTimeScale() const {
    // A stop never comes undone: not one in force before the pause (a paused ride, an open
    // offer), nor one made meanwhile. In a ride, only a ride under way gets its pace back.
    if (!timeScaleBeforePause || *timeScaleBeforePause <= 0.f || engine::Time::timeScale() <= 0.f) return;
    // Outside a ride there is no endlessmodeGraphics instance and this test is passed over. Within
    // one, any mode other than "Idle" leaves the time scale as it is.
    if (endlessmodeGraphics::instance && endlessmodeGraphics::gameMode != "Idle") return;
    // Paused at 1 and found at 0.5, the scale returns to 1; found at 0, it never gets here.
    engine::Time::setTimeScale(*timeScaleBeforePause);
}

engine::Routine AdSourcesManager::keepLandscape() {
    platform::SystemInfo& screen = platform::systemInfo();
    screen.setResolution(screen.screenWidth(), screen.screenHeight(), true);
    // Real time: the game may be stopped, and the screen must not wait for it.
    co_await waitRealtime(kOrientationSettleSeconds);
    const platform::Orientation now = platform::systemInfo().orientation();
    // A screen that came back in landscape needs nothing more.
    if (now != platform::Orientation::Portrait && now != platform::Orientation::PortraitUpsideDown) co_return;
    platform::systemInfo().setOrientation(platform::Orientation::Portrait);
    // Gives the portrait setting a frame of its own; set in the same frame, landscape would simply
    // overwrite it.
    co_await nextFrame();
    platform::systemInfo().setOrientation(platform::Orientation::LandscapeLeft);
}
