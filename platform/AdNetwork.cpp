/*
 * Plays an ad network from a script: requests are counted at once, while their outcomes are posted
 * to queue_ and raised when frameBegin pumps it. showing_ allows one full-screen ad at a time,
 * shared by videos and interstitials. A video goes from showRewardedVideo through playVideo and
 * endVideo to closeVideo and then schedules its next fill; an interstitial has to be loaded again
 * for each show. Generation counters let outdated video fills and banner loads run without effect.
 */
#include "platform/AdNetwork.h"

#include "engine/core/App.h"

namespace platform {
namespace {
// Also sent for requests made before init and for shows refused because another ad is showing.
constexpr int kNoFill = 509;
constexpr int kShowFailed = 520;
constexpr const char* kPlacement = "DefaultRewardedVideo";

void pauseApplication(bool paused) {
    if (engine::App::exists()) engine::App::current().pause(paused);
}
}  // namespace

const char* toString(AdEventKind kind) {
    switch (kind) {
        case AdEventKind::RewardedAvailabilityChanged: return "rewarded video availability changed";
        case AdEventKind::RewardedOpened: return "rewarded video opened";
        case AdEventKind::RewardedStarted: return "rewarded video started";
        case AdEventKind::RewardedEnded: return "rewarded video ended";
        case AdEventKind::RewardedClicked: return "rewarded video clicked";
        case AdEventKind::Rewarded: return "rewarded video rewarded";
        case AdEventKind::RewardedClosed: return "rewarded video closed";
        case AdEventKind::RewardedShowFailed: return "rewarded video show failed";
        case AdEventKind::BannerLoaded: return "banner loaded";
        case AdEventKind::BannerLoadFailed: return "banner load failed";
        case AdEventKind::BannerClicked: return "banner clicked";
        case AdEventKind::BannerScreenPresented: return "banner screen presented";
        case AdEventKind::BannerScreenDismissed: return "banner screen dismissed";
        case AdEventKind::BannerLeftApplication: return "banner left application";
        case AdEventKind::InterstitialReady: return "interstitial ready";
        case AdEventKind::InterstitialLoadFailed: return "interstitial load failed";
        case AdEventKind::InterstitialOpened: return "interstitial opened";
        case AdEventKind::InterstitialShown: return "interstitial shown";
        case AdEventKind::InterstitialShowFailed: return "interstitial show failed";
        case AdEventKind::InterstitialClicked: return "interstitial clicked";
        case AdEventKind::InterstitialClosed: return "interstitial closed";
    }
    // Reached only by a value outside the enumerators; with no default case, a compiler can warn
    // when a new one is left out.
    return "?";
}

void HeadlessAdNetwork::init(const std::string& appKey) {
    // Each scene's facade initialises anew; every init is answered with the video availability,
    // the first one also starts the fills.
    queue_.post(0, [this] { raise(AdEvent{AdEventKind::RewardedAvailabilityChanged, videoReady_, {}, {}}); });
    // A later init keeps the first application key and schedules no second fill.
    if (initialised_) return;
    initialised_ = true;
    appKey_ = appKey;
    fillVideoAfter(fillAfterInit_);
}

// ---- rewarded videos ----

void HeadlessAdNetwork::setVideoReady(bool ready) {
    // Counted up before the equality check, so that even a call that changes nothing cancels a
    // pending fill.
    ++fillGeneration_;
    if (videoReady_ == ready) return;
    videoReady_ = ready;
    // The value is captured, so each event reports the change that caused it, even if the flag has
    // changed again by then.
    queue_.post(0, [this, ready] { raise(AdEvent{AdEventKind::RewardedAvailabilityChanged, ready, {}, {}}); });
}

void HeadlessAdNetwork::makeVideoReadyAfter(float seconds) {
    // The newest request wins: after calls with 5 s and then 1 s, the 5 s callback holds an older
    // number and becomeReady ignores it.
    const std::uint64_t fill = ++fillGeneration_;
    queue_.post(seconds, [this, fill] { becomeReady(fill); });
}

void HeadlessAdNetwork::setVideoFill(std::optional<float> afterInit, std::optional<float> afterShow) {
    // Only stored here. A fill already scheduled keeps its time, and afterInit is read just once,
    // in the first init.
    fillAfterInit_ = afterInit;
    fillAfterShow_ = afterShow;
}

void HeadlessAdNetwork::fillVideoAfter(std::optional<float> seconds) {
    if (seconds) makeVideoReadyAfter(*seconds);
}

void HeadlessAdNetwork::becomeReady(std::uint64_t fill) {
    // A fill that comes due during a full-screen ad is dropped, not postponed.
    if (fill != fillGeneration_ || videoReady_ || showing_ != Showing::Nothing) return;
    videoReady_ = true;
    raise(AdEvent{AdEventKind::RewardedAvailabilityChanged, true, {}, {}});
}

void HeadlessAdNetwork::showRewardedVideo() {
    ++rewardedShowRequests_;
    if (!initialised_ || !videoReady_ || showing_ != Showing::Nothing) {
        // The reasons are tested in this order, so a missing init hides the others. They are
        // string literals, so the captured pointer is still valid when the queue runs.
        const char* why = !initialised_                     ? "not initialised"
                          : showing_ != Showing::Nothing ? "an ad is already showing"
                                                         : "no ads to show";
        queue_.post(0, [this, why] { raiseError(AdEventKind::RewardedShowFailed, kNoFill, why); });
        return;
    }
    VideoShow show = defaultShow_;
    // A scripted show is used up only by an accepted request; a refused one returns above and
    // leaves the script as it was.
    if (!scripted_.empty()) {
        show = scripted_.front();
        scripted_.pop_front();
    }
    // Cancels pending fills and takes the video at once, so a second request in the same frame is
    // refused. The matching availability event follows in playVideo.
    ++fillGeneration_;
    videoReady_ = false;
    showing_ = Showing::Video;
    queue_.post(0, [this, show] { playVideo(show); });
}

void HeadlessAdNetwork::playVideo(const VideoShow& show) {
    raise(AdEvent{AdEventKind::RewardedAvailabilityChanged, false, {}, {}});
    // A failed show never opens, so the application is not paused and no close event follows. The
    // next fill is still scheduled.
    if (show.outcome == VideoShow::Outcome::ShowFailed) {
        showing_ = Showing::Nothing;
        fillVideoAfter(fillAfterShow_);
        raiseError(AdEventKind::RewardedShowFailed, kShowFailed, "video failed to play");
        return;
    }
    pauseApplication(true);
    raiseKind(AdEventKind::RewardedOpened);
    raiseKind(AdEventKind::RewardedStarted);
    if (show.clicked) raiseKind(AdEventKind::RewardedClicked);
    // The length counts from the opening, so the fill after the show starts its own delay only
    // once this has passed.
    queue_.post(show.length, [this, show] { endVideo(show); });
}

void HeadlessAdNetwork::endVideo(const VideoShow& show) {
    // Cleared before the closing events, so listeners already see showingFullScreen as false while
    // the application is still paused.
    showing_ = Showing::Nothing;
    fillVideoAfter(fillAfterShow_);
    // A video closed early raises neither the ended nor the rewarded event.
    if (show.outcome != VideoShow::Outcome::Completed) {
        closeVideo();
        return;
    }
    // Filled member by member: the aggregate form trips an optimiser's false alarm.
    AdEvent rewarded;
    rewarded.kind = AdEventKind::Rewarded;
    rewarded.placement = kPlacement;
    raiseKind(AdEventKind::RewardedEnded);
    if (show.rewardedBeforeClosed) {
        raise(rewarded);
        closeVideo();
    } else {
        // In this order the reward arrives after the application has resumed.
        closeVideo();
        raise(rewarded);
    }
}

void HeadlessAdNetwork::closeVideo() {
    raiseKind(AdEventKind::RewardedClosed);
    pauseApplication(false);
}

// ---- banners ----

void HeadlessAdNetwork::setBannerFill(bool fills, float delay) {
    bannerFills_ = fills;
    bannerDelay_ = delay;
}

void HeadlessAdNetwork::loadBanner(BannerSize, BannerPosition position) {
    ++bannerLoadRequests_;
    bannerPosition_ = position;
    // Only the newest load answers: two loads before the queue runs count as two requests but
    // raise one event.
    const std::uint64_t load = ++bannerGeneration_;
    queue_.post(bannerDelay_, [this, load] {
        if (load != bannerGeneration_) return;
        // Tested when the load comes due, so an init or setBannerFill made during the delay still
        // counts.
        if (!initialised_ || !bannerFills_) {
            // A failed reload also takes down a banner loaded earlier, as bannerVisible needs this
            // flag.
            bannerLoaded_ = false;
            raiseError(AdEventKind::BannerLoadFailed, kNoFill, initialised_ ? "no fill" : "not initialised");
            return;
        }
        bannerLoaded_ = true;
        bannerDisplayed_ = true;
        raiseKind(AdEventKind::BannerLoaded);
    });
}

void HeadlessAdNetwork::clickBanner() {
    // Visibility is tested at the click; hiding the banner before the next frame does not withdraw
    // the events.
    if (!bannerVisible()) return;
    queue_.post(0, [this] {
        raiseKind(AdEventKind::BannerClicked);
        raiseKind(AdEventKind::BannerLeftApplication);
    });
}

// ---- interstitials ----

void HeadlessAdNetwork::setInterstitialFill(bool fills, float delay) {
    interstitialFills_ = fills;
    interstitialDelay_ = delay;
}

void HeadlessAdNetwork::loadInterstitial() {
    ++interstitialLoadRequests_;
    // At most one load is under way or ready; further calls are counted but raise no event of
    // their own.
    if (interstitialReady_ || interstitialLoading_) return;
    interstitialLoading_ = true;
    queue_.post(interstitialDelay_, [this] {
        interstitialLoading_ = false;
        if (!initialised_ || !interstitialFills_) {
            raiseError(AdEventKind::InterstitialLoadFailed, kNoFill, initialised_ ? "no fill" : "not initialised");
            return;
        }
        interstitialReady_ = true;
        raiseKind(AdEventKind::InterstitialReady);
    });
}

void HeadlessAdNetwork::showInterstitial() {
    ++interstitialShowRequests_;
    // A show refused because another ad is on the screen gives the same error text and keeps the
    // loaded interstitial.
    if (!interstitialReady_ || showing_ != Showing::Nothing) {
        queue_.post(0, [this] { raiseError(AdEventKind::InterstitialShowFailed, kNoFill, "no interstitial ready"); });
        return;
    }
    interstitialReady_ = false;
    showing_ = Showing::Interstitial;
    // Takes the length of the default show as it is now; scripted shows are left for videos.
    const float length = defaultShow_.length;
    queue_.post(0, [this, length] {
        pauseApplication(true);
        raiseKind(AdEventKind::InterstitialOpened);
        raiseKind(AdEventKind::InterstitialShown);
        // Posted from inside the opening callback, so the length runs from the opening and not
        // from the request.
        queue_.post(length, [this] {
            showing_ = Showing::Nothing;
            raiseKind(AdEventKind::InterstitialClosed);
            pauseApplication(false);
        });
    });
}

void HeadlessAdNetwork::describe(std::ostream& out) const {
    if (bannerVisible()) out << "banner: " << (bannerPosition_ == BannerPosition::Top ? "top" : "bottom") << "\n";
    // While a video plays, the ready line is left out even if another one is ready.
    if (showing_ == Showing::Video) out << "ad: rewarded video\n";
    else if (videoReady_) out << "ad: rewarded video ready\n";
    if (showing_ == Showing::Interstitial) out << "ad: interstitial\n";
}

}  // namespace platform
