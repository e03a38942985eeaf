// The ad facade in the lobby and the ride: the rewarded-video callback heard exactly once, the
// banner and the screens that show and hide it, interstitials kept requested, and the time scale
// and screen after the application comes back.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "framework/loading/GameController.h"
#include "framework/startup/GameConfig.h"
#include "framework/startup/LoadingOnces.h"
#include "framework/windows/UIMainController.h"
#include "platform/Callback.h"
#include "platform/Platform.h"
#include "services/ads/ADManager.h"
#include "services/ads/AdSourcesManager.h"
#include "support/Sim.h"

namespace {
using platform::Orientation;
using platform::VideoShow;

// Common ground for the tests below: the persistent root, the lobby and a scripted ad network. The
// accessors look up the current objects on every call, so they stay right when a scene load
// replaces the facade.
class Ads : public ::testing::Test {
protected:
    // The sim member is constructed before this body runs, so the engine is ready for the root.
    // The root is marked to survive loading and made before the lobby, whose load would otherwise
    // remove it.
    Ads() {
        // The persistent root, as start-up makes it.
        engine::Object& root = engine::instantiate(*engine::Resources::load("LoadingOnce/LoadingOnce"));
        engine::dontDestroyOnLoad(root);
        // Whether a video is ready is each test's to say.
        network().setVideoFill(std::nullopt, std::nullopt);
        sim.load("Start");
        sim.frames(2);  // the facade starts, then the network's first answers arrive
    }

    static platform::HeadlessAdNetwork& network() { return platform::headlessAds(); }
    static AdSourcesManager& facade() { return *AdSourcesManager::instance; }
    static platform::HeadlessSystemInfo& device() { return platform::headlessSystemInfo(); }

    // Makes a video available and lets one frame pass so that the facade hears of it. The
    // assertion ends only this helper when it fails; the calling test carries on.
    void readyVideo() {
        network().setVideoReady(true);
        sim.frames(1);
        ASSERT_TRUE(facade().rewardVideoLoaded);
    }
    sim::Sim sim;
};

TEST_F(Ads, TheFacadeStartsTheNetworkWithTheConfiguredKeyWhichNoLogLineShows) {
    ASSERT_TRUE(AdSourcesManager::instance);
    EXPECT_TRUE(facade().object().getComponent<ADManager>());
    EXPECT_TRUE(network().initialised());
    EXPECT_EQ(network().appKey(), GameConfig::adAppKey);
    // The facade and the network must both carry the same advertiser identifier.
    EXPECT_EQ(facade().userId, network().advertiserId());
    EXPECT_EQ(network().userId(), network().advertiserId());
    EXPECT_TRUE(network().integrationValidated());
    EXPECT_TRUE(device().fullScreen());
    EXPECT_TRUE(sim.logged("headless-1"));
    // Searches every line logged so far for the key as a substring, so it is also found inside a
    // longer message.
    for (const std::string& line : engine::Log::lines())
        EXPECT_EQ(line.find(GameConfig::adAppKey), std::string::npos) << line;
}

struct VideoCase {
    const char* name;
    std::optional<VideoShow> show;  // none: no video is ready
    // The full list of answers the callback must receive. Comparing lists catches a second call as
    // well as a wrong answer.
    std::vector<bool> heard;
};

// GoogleTest finds this by overload and prints the case name in failures in place of the raw bytes
// of the struct.
void PrintTo(const VideoCase& c, std::ostream* out) { *out << c.name; }

class VideoOutcome : public Ads, public ::testing::WithParamInterface<VideoCase> {};

TEST_P(VideoOutcome, TheCallbackHearsTheFirstDecidingEventOnceAndTheButtonsComeBackWithTheNextVideo) {
    const VideoCase& c = GetParam();
    // Set to true beforehand, so the test can see that a started show clears it and that a refused
    // request leaves it alone.
    LoadingOnces::Instance->isShowAppOpenAd = true;
    // From here a new video becomes ready two seconds after a show, in place of the fixture's
    // setting without refills.
    network().setVideoFill(std::nullopt, 2.f);
    if (c.show) {
        readyVideo();
        network().scriptShow(*c.show);
    }
    std::vector<bool> heard;
    // The callback appends to a list that lives until the test ends, so late calls would be
    // recorded too.
    facade().ShowRewardVedio([&heard](bool rewarded) { heard.push_back(rewarded); });

    if (!c.show) {
        EXPECT_EQ(heard, c.heard) << "no video: false before the call returns";
        EXPECT_EQ(network().rewardedShowRequests(), 0);
        EXPECT_TRUE(LoadingOnces::Instance->isShowAppOpenAd);
        // After a refusal no callback may stay stored, or a later video could answer a request
        // that is already settled.
        EXPECT_FALSE(facade().rewardVideoCallBack);
        return;
    }
    // With a video on, the request returns before any answer. The loaded flag falls at once,
    // because this show uses up the ready video.
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(network().rewardedShowRequests(), 1);
    EXPECT_FALSE(facade().rewardVideoLoaded);
    EXPECT_FALSE(LoadingOnces::Instance->isShowAppOpenAd);

    // The scripted video lasts 0.5 s and the refill takes 2 s more, so it is due at about 2.5 s.
    // At 1.5 s the answer is in but no new video is; after 5 s more there is one.
    sim.realSeconds(1.5f);  // the video has played out; the next one fills 2 s after it
    EXPECT_EQ(heard, c.heard);
    EXPECT_FALSE(facade().rewardVideoLoaded);
    sim.realSeconds(5.f);
    EXPECT_EQ(heard, c.heard) << "later events of the same video call nothing";
    EXPECT_TRUE(facade().rewardVideoLoaded) << "the refill reaches the facade";
}

// The second and third rows differ in one flag alone and must give opposite answers. The last two
// keep that flag true and still expect false, so an early close or a failed show outweighs it. The
// names become part of the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, VideoOutcome,
    ::testing::Values(VideoCase{"NoVideoReady", std::nullopt, {false}},
                      VideoCase{"RewardedThenClosed", VideoShow{VideoShow::Outcome::Completed, true, 0.5f, false}, {true}},
                      VideoCase{"ClosedBeforeTheReward", VideoShow{VideoShow::Outcome::Completed, false, 0.5f, false}, {false}},
                      VideoCase{"ClosedEarly", VideoShow{VideoShow::Outcome::ClosedEarly, true, 0.5f, false}, {false}},
                      VideoCase{"ShowFailed", VideoShow{VideoShow::Outcome::ShowFailed, true, 0.5f, false}, {false}}),
    [](const auto& info) { return std::string(info.param.name); });

// The facade keeps one pending callback. The second request replaces the first, is refused at once
// because the only video is already showing, and leaves nothing for the reward to call.
TEST_F(Ads, ANewRequestDropsThePendingOneUncalled) {
    readyVideo();
    std::vector<std::string> heard;
    facade().ShowRewardVedio([&](bool ok) { heard.push_back(std::string("first ") + (ok ? "true" : "false")); });
    facade().ShowRewardVedio([&](bool ok) { heard.push_back(std::string("second ") + (ok ? "true" : "false")); });
    EXPECT_EQ(heard, std::vector<std::string>{"second false"}) << "the first video is on: nothing else is ready";
    sim.realSeconds(3.f);
    EXPECT_EQ(heard, std::vector<std::string>{"second false"}) << "the first video's reward finds nothing pending";
}

// Asks for a video on behalf of itself, as a watch-video button does.
struct Asker : engine::Component {};

TEST_F(Ads, AnAskerOrAFacadeGoneBeforeTheVideoEndsHearsNothingAndTheRideFacadeLearnsTheAvailability) {
    int granted = 0;
    const auto ask = [&granted](Asker& asker) {
        // whileAlive ties the callback to the asker through a reference that turns empty when the
        // asker is destroyed, so the inner function is then skipped.
        AdSourcesManager::instance->ShowRewardVedio(
            platform::whileAlive(engine::Ref<Asker>(&asker), [&granted](Asker&, bool ok) { granted += ok; }));
    };

    readyVideo();
    Asker& first = sim::spawnWith<Asker>("Asker");
    ask(first);
    // The asker goes while its video is still under way, so the reward arrives later and must not
    // be counted.
    engine::destroy(first.object());
    sim.realSeconds(3.f);
    EXPECT_EQ(granted, 0) << "the reward came for an asker that is gone";

    readyVideo();
    ask(sim::spawnWith<Asker>("Asker"));
    sim.frames(1);
    ASSERT_TRUE(network().showingFullScreen());
    // Keeps a reference to this particular facade, as the static instance will point to the ride's
    // one after the load. It does not keep the facade alive and tests false once it is gone.
    const engine::Ref<AdSourcesManager> lobbyFacade = AdSourcesManager::instance;
    // Arranges a refill one second after the show, so that it arrives when only the ride's facade
    // is there to hear it.
    network().setVideoFill(std::nullopt, 1.f);
    sim.load("desert");  // the scene goes while its video plays
    EXPECT_FALSE(lobbyFacade);
    ASSERT_TRUE(AdSourcesManager::instance);
    sim.realSeconds(3.f);
    EXPECT_EQ(granted, 0);
    EXPECT_TRUE(facade().rewardVideoLoaded) << "the ride's facade hears the video that filled after the show";

    sim.load("Start");  // a facade made while a video is ready learns it from its init's answer
    sim.frames(1);
    // A new facade starts out without a video even though the network has one. The answer to its
    // own start arrives one frame later, so the flag is false after the first frame and true after
    // the second.
    EXPECT_FALSE(facade().rewardVideoLoaded);
    sim.frames(1);
    EXPECT_TRUE(facade().rewardVideoLoaded);
}

TEST_F(Ads, TheBannerLoadsHiddenShowsOnRequestAndAFailedLoadIsRetriedByTheNextShow) {
    // The single request is the one made at start-up. The explicit load below makes the second,
    // and showing with nothing loaded makes the third.
    EXPECT_EQ(network().bannerLoadRequests(), 1);
    EXPECT_EQ(network().bannerPosition(), platform::BannerPosition::Top);
    EXPECT_TRUE(facade().IsBannerLoaded());
    EXPECT_FALSE(network().bannerVisible()) << "a loaded banner waits for ShowBanner";
    facade().ShowBanner();
    EXPECT_TRUE(network().bannerVisible());
    facade().HideBanner();
    EXPECT_FALSE(network().bannerVisible());

    network().setBannerFill(false);
    facade().LoadBanner();
    sim.frames(1);
    EXPECT_FALSE(facade().IsBannerLoaded());
    EXPECT_TRUE(sim.logged("ads: banner load failed: no fill"));
    facade().ShowBanner();  // nothing to show: a new load instead
    EXPECT_EQ(network().bannerLoadRequests(), 3);
    // Filling is restored before the frame that delivers the answer, so the load started by the
    // failed show succeeds.
    network().setBannerFill(true);
    sim.frames(1);
    EXPECT_TRUE(facade().IsBannerLoaded());
    // The load was started by a show request, yet the banner stays hidden when it arrives. It
    // takes another ShowBanner to bring it up.
    EXPECT_FALSE(network().bannerVisible());
    facade().ShowBanner();
    EXPECT_TRUE(network().bannerVisible());
}

TEST_F(Ads, TheLoadingWindowShowsTheBannerWhileItIsUpAndTheRideControllerHidesItWhenEnabled) {
    ASSERT_TRUE(sim.tap("Button_Play"));  // the level panel
    ASSERT_TRUE(sim.tap("Button_Play"));
    EXPECT_TRUE(network().bannerVisible());
    // Closing the window by hand checks the hiding apart from the scene change, which is tested
    // next.
    UIMainController::instance->Pop();
    EXPECT_FALSE(network().bannerVisible()) << "closing the window hides it";

    ASSERT_TRUE(sim.tap("Button_Play"));  // still on the level panel
    EXPECT_TRUE(network().bannerVisible());
    ASSERT_TRUE(sim.runUntil([&] { return sim.scene() == "desert"; }, 10.f));
    EXPECT_FALSE(network().bannerVisible());

    // The ride has a facade of its own, which needs these frames to load a banner before it can
    // show one.
    sim.frames(2);  // the ride's facade has its banner
    facade().ShowBanner();
    ASSERT_TRUE(network().bannerVisible());
    // Switching the controller off and on runs its enabling step again without a new scene, which
    // singles it out as what hides the banner.
    GameController::instance->setEnabled(false);
    GameController::instance->setEnabled(true);
    EXPECT_FALSE(network().bannerVisible());
}

TEST_F(Ads, InterstitialsAreAskedForAtOnceAndEveryThirtySecondsButNeverShown) {
    // Every load fails, so no stored interstitial can put an end to the requests during the test.
    network().setInterstitialFill(false);
    sim.load("Start");
    // Taken after the scene load, so requests made by the fixture's first lobby are left out of
    // the count.
    const int before = network().interstitialLoadRequests();
    sim.frames(3);  // the start, the first check, the network's answer
    EXPECT_EQ(network().interstitialLoadRequests(), before + 1);
    EXPECT_TRUE(sim.logged("ads: interstitial load failed: no fill"));
    // Together with the 1.1 s below this adds up to 30.1 s. No request may come by 29 s, and
    // exactly one more must have come just after 30 s.
    sim.seconds(29.f);
    EXPECT_EQ(network().interstitialLoadRequests(), before + 1);
    sim.seconds(1.1f);
    EXPECT_EQ(network().interstitialLoadRequests(), before + 2);

    int calls = 0;
    // A null callback must be accepted. The call after it answers its callback before returning,
    // with no video or frame between, and the later frames must not call it again.
    facade().ShowInterstitial(nullptr, true);
    facade().ShowInterstitial([&calls] { ++calls; }, false);
    EXPECT_EQ(calls, 1);
    sim.frames(2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(network().interstitialShowRequests(), 0);
}

// One row per way the time scale can change around a video: the scale before it, an optional
// change while it plays, and the scale expected afterwards.
struct ResumeCase {
    const char* name;
    float before;                 // the time scale when the video opens
    std::optional<float> during;  // what the game sets while it plays
    float after;
};

void PrintTo(const ResumeCase& c, std::ostream* out) { *out << c.name; }

class VideoResume : public Ads, public ::testing::WithParamInterface<ResumeCase> {};

TEST_P(VideoResume, TheScaleBeforeThePauseReturnsButAStopNeverComesUndone) {
    const ResumeCase& c = GetParam();
    readyVideo();
    // Set before the show, so that this is the scale in force when the application pauses.
    engine::Time::setTimeScale(c.before);
    facade().ShowRewardVedio([](bool) {});
    ASSERT_TRUE(sim.runUntil([] { return network().applicationPaused(); }, 1.f));
    // Stands for game code that changes the clock while the video is up. Rows without a value
    // leave the clock as the pause made it.
    if (c.during) engine::Time::setTimeScale(*c.during);
    const int resolutions = device().resolutionRequests();
    ASSERT_TRUE(sim.runUntil([] { return !network().applicationPaused(); }, 5.f));
    // The scale from before returns unless the game stopped the clock meanwhile. With 0.2 before
    // and 1 during, it ends at 0.2; with 1 before and 0 during, it stays at 0.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), c.after);
    // Coming back must ask for the resolution exactly once, counted from just before the return.
    EXPECT_EQ(device().resolutionRequests(), resolutions + 1);
    EXPECT_TRUE(device().fullScreen());
    // Waits past the half second after which a portrait screen would be turned, so a late request
    // would be seen here.
    sim.realSeconds(1.f);
    EXPECT_TRUE(device().orientationRequests().empty()) << "a landscape screen is left alone";
}

INSTANTIATE_TEST_SUITE_P(Scales, VideoResume,
                         ::testing::Values(ResumeCase{"LobbyRunsOn", 1.f, std::nullopt, 1.f},
                                           ResumeCase{"PausedRideStaysStopped", 0.f, std::nullopt, 0.f},
                                           ResumeCase{"SlowMotionReturns", 0.2f, 1.f, 0.2f},
                                           ResumeCase{"AStopMadeMeanwhileStays", 1.f, 0.f, 0.f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Ads, APortraitScreenTurnsBackToLandscapeOneFrameAfterHalfASecondEvenWhileTheGameIsStopped) {
    readyVideo();
    // With the clock stopped a scaled wait would never end, so the turn has to be timed in real
    // seconds.
    engine::Time::setTimeScale(0.f);
    facade().ShowRewardVedio([](bool) {});
    ASSERT_TRUE(sim.runUntil([] { return network().applicationPaused(); }, 1.f));
    // The device is turned while the video holds the application paused, so the facade finds a
    // portrait screen on its return.
    device().rotateDevice(Orientation::Portrait);
    ASSERT_TRUE(sim.runUntil([] { return !network().applicationPaused(); }, 5.f));

    // Nothing may be asked at 0.45 s, and the first request must come within the next 0.2 s. That
    // brackets the half second without depending on the exact frame.
    sim.realSeconds(0.45f);
    EXPECT_TRUE(device().orientationRequests().empty());
    ASSERT_TRUE(sim.runUntil([] { return !device().orientationRequests().empty(); }, 0.2f));
    // The first request repeats the current portrait orientation, and landscape follows on the
    // next frame. The order and the single frame between them are both checked.
    EXPECT_EQ(device().orientationRequests(), std::vector<Orientation>{Orientation::Portrait});
    sim.frames(1);
    EXPECT_EQ(device().orientationRequests(),
              (std::vector<Orientation>{Orientation::Portrait, Orientation::LandscapeLeft}));
    EXPECT_EQ(device().orientation(), Orientation::LandscapeLeft);
}

}  // namespace
