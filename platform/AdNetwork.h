#pragma once
#include <deque>
#include <optional>
#include <string>

#include "platform/EventQueue.h"
#include "platform/Service.h"
#include "platform/Signal.h"

namespace platform {

enum class AdEventKind {
    RewardedAvailabilityChanged,
    RewardedOpened,
    RewardedStarted,
    RewardedEnded,
    RewardedClicked,
    Rewarded,
    RewardedClosed,
    RewardedShowFailed,
    BannerLoaded,
    BannerLoadFailed,
    BannerClicked,
    BannerScreenPresented,
    BannerScreenDismissed,
    BannerLeftApplication,
    InterstitialReady,
    InterstitialLoadFailed,
    InterstitialOpened,
    InterstitialShown,
    InterstitialShowFailed,
    InterstitialClicked,
    InterstitialClosed,
};
const char* toString(AdEventKind kind);

struct AdError {
    int code = 0;
    std::string description;
};

struct AdEvent {
    AdEventKind kind = AdEventKind::RewardedAvailabilityChanged;
    bool available = false;  // RewardedAvailabilityChanged
    AdError error;           // the failure events
    std::string placement;   // Rewarded
};

enum class BannerSize { Banner, Large, Rectangle, Smart };
enum class BannerPosition { Top, Bottom };

// The ad network as the game's ad facade uses it. Every event reaches listeners on the game
// thread at the start of a later frame, never inside the call that caused it. While a full-screen
// ad plays the application is paused (engine pause(true) when it opens, pause(false) when it closes).
class AdNetwork : public Service {
public:
    virtual std::string version() const = 0;
    virtual std::string advertiserId() const = 0;
    virtual void validateIntegration() = 0;
    virtual void setUserId(const std::string& id) = 0;
    // The application key is the game's configuration; nothing here knows one.
    virtual void init(const std::string& appKey) = 0;
    virtual void onApplicationPause(bool paused) = 0;

    // A loaded banner shows itself until hidden, as the device's network does.
    virtual void loadBanner(BannerSize size, BannerPosition position) = 0;
    virtual void displayBanner() = 0;
    virtual void hideBanner() = 0;

    virtual bool isRewardedVideoAvailable() const = 0;
    virtual void showRewardedVideo() = 0;

    virtual bool isInterstitialReady() const = 0;
    virtual void loadInterstitial() = 0;
    virtual void showInterstitial() = 0;

    Signal<const AdEvent&>& events() { return events_; }

protected:
    void raise(const AdEvent& event) const { events_.emit(event); }

private:
    Signal<const AdEvent&> events_;
};

// How one rewarded video plays out.
struct VideoShow {
    enum class Outcome { Completed, ClosedEarly, ShowFailed };
    Outcome outcome = Outcome::Completed;
    // For a completed video: the reward arrives before the close (or after it).
    bool rewardedBeforeClosed = true;
    // Seconds of real time from opening to closing.
    float length = 1.f;
    bool clicked = false;
};

// A scripted network. Every init (each scene's facade makes one) is answered on the next frame
// with the video availability. By default the first video is ready 1 s after the first init and a
// new one 1 s after each show ends, videos complete with the reward before the close, and banners
// and interstitials fill on the next frame. Tests and the runner change any of it.
class HeadlessAdNetwork : public AdNetwork {
public:
    std::string version() const override { return "headless-1"; }
    std::string advertiserId() const override { return "00000000-0000-4000-8000-000000000000"; }
    void validateIntegration() override { integrationValidated_ = true; }
    void setUserId(const std::string& id) override { userId_ = id; }
    void init(const std::string& appKey) override;
    void onApplicationPause(bool paused) override { paused_ = paused; }

    void loadBanner(BannerSize size, BannerPosition position) override;
    void displayBanner() override { bannerDisplayed_ = true; }
    void hideBanner() override { bannerDisplayed_ = false; }

    bool isRewardedVideoAvailable() const override { return videoReady_; }
    void showRewardedVideo() override;

    bool isInterstitialReady() const override { return interstitialReady_; }
    void loadInterstitial() override;
    void showInterstitial() override;

    // Steering: rewarded videos.
    // Availability changes at once; its event follows on the next frame. Cancels pending fills.
    void setVideoReady(bool ready);
    // A video becomes ready after `seconds` of real time (0: on the next frame).
    void makeVideoReadyAfter(float seconds);
    // When videos fill by themselves: after init and after each show; nothing for never.
    void setVideoFill(std::optional<float> afterInit, std::optional<float> afterShow);
    // The next show plays `show`; several scripted shows play in order, then the default.
    void scriptShow(const VideoShow& show) { scripted_.push_back(show); }
    void setDefaultShow(const VideoShow& show) { defaultShow_ = show; }

    // Steering: banners and interstitials.
    void setBannerFill(bool fills, float delay = 0.f);
    void setInterstitialFill(bool fills, float delay = 0.f);
    void clickBanner();

    // Recorded.
    bool initialised() const { return initialised_; }
    const std::string& appKey() const { return appKey_; }
    const std::string& userId() const { return userId_; }
    bool integrationValidated() const { return integrationValidated_; }
    bool applicationPaused() const { return paused_; }
    bool bannerLoaded() const { return bannerLoaded_; }
    bool bannerVisible() const { return bannerLoaded_ && bannerDisplayed_; }
    int bannerLoadRequests() const { return bannerLoadRequests_; }
    BannerPosition bannerPosition() const { return bannerPosition_; }
    int rewardedShowRequests() const { return rewardedShowRequests_; }
    int interstitialLoadRequests() const { return interstitialLoadRequests_; }
    int interstitialShowRequests() const { return interstitialShowRequests_; }
    // A full-screen ad is on the screen.
    bool showingFullScreen() const { return showing_ != Showing::Nothing; }

    void frameBegin() override { queue_.pump(); }
    void describe(std::ostream& out) const override;

private:
    enum class Showing { Nothing, Video, Interstitial };
    void fillVideoAfter(std::optional<float> seconds);
    void becomeReady(std::uint64_t fill);
    void playVideo(const VideoShow& show);
    void endVideo(const VideoShow& show);
    void closeVideo();
    void raiseKind(AdEventKind kind) const { raise(AdEvent{kind, false, {}, {}}); }
    void raiseError(AdEventKind kind, int code, const std::string& description) const {
        raise(AdEvent{kind, false, {code, description}, {}});
    }

    EventQueue queue_;
    bool initialised_ = false;
    std::string appKey_;
    std::string userId_;
    bool integrationValidated_ = false;
    bool paused_ = false;

    bool videoReady_ = false;
    std::uint64_t fillGeneration_ = 0;
    std::optional<float> fillAfterInit_ = 1.f;
    std::optional<float> fillAfterShow_ = 1.f;
    std::deque<VideoShow> scripted_;
    VideoShow defaultShow_;
    Showing showing_ = Showing::Nothing;
    int rewardedShowRequests_ = 0;

    bool bannerFills_ = true;
    float bannerDelay_ = 0.f;
    bool bannerLoaded_ = false;
    bool bannerDisplayed_ = false;
    int bannerLoadRequests_ = 0;
    std::uint64_t bannerGeneration_ = 0;
    BannerPosition bannerPosition_ = BannerPosition::Top;

    bool interstitialFills_ = true;
    float interstitialDelay_ = 0.f;
    bool interstitialReady_ = false;
    bool interstitialLoading_ = false;
    int interstitialLoadRequests_ = 0;
    int interstitialShowRequests_ = 0;
};

}  // namespace platform
