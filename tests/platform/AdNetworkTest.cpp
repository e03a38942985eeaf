/*
 * Drives the headless ad network through the platform's ad interface and checks which events come
 * back, in what order and when. The fixture starts the network with automatic video fills switched
 * off and keeps one log, written both by an ad listener and by a component that hears the
 * application pause, so their order can be compared. A test scripts the network first, then makes
 * the call, then lets frames or real seconds pass and reads the log. Answers are expected on a
 * later frame and not inside the call.
 */
#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "PlatformFixture.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "platform/Platform.h"

namespace {
using platform::AdEvent;
using platform::AdEventKind;
using platform::VideoShow;

// Hears the application pause as every component does; writes into the same log as the ad events
// so the test sees their order.
class PauseProbe : public engine::Component {
public:
    // The log is borrowed from the fixture and must outlive the probe's last pause or resume.
    explicit PauseProbe(std::vector<std::string>* log) : log_(log) {}

private:
    void onPause(bool paused) override { log_->push_back(paused ? "pause" : "resume"); }
    std::vector<std::string>* log_;
};

class AdNetworkTest : public platformtest::PlatformFixture {
protected:
    AdNetworkTest() {
        auto object = engine::Object::create("PauseProbe");
        object->addComponent<PauseProbe>(&log);
        engine::spawn(std::move(object));
        // Availability is the one event logged with its value, since its name alone would not tell
        // a gained video from a lost one.
        connection = platform::ads().events().connect([this](const AdEvent& e) {
            std::string line = toString(e.kind);
            if (e.kind == AdEventKind::RewardedAvailabilityChanged) line += e.available ? " true" : " false";
            log.push_back(line);
        });
        // The first value is the wait for the first video and the second the wait for a refill;
        // nullopt means none comes by itself. It is set before init, because init starts the wait
        // for the first video.
        ads().setVideoFill(std::nullopt, std::nullopt);
        ads().init("0a1b2c3d");
        frames();  // the init's answer
        // Cleared only after the frame above, or the availability answer to init would head the
        // log of each test.
        log.clear();
    }

    static platform::HeadlessAdNetwork& ads() { return platform::headlessAds(); }

    // A ready video, with the availability event already delivered and the log cleared.
    void readyVideo() {
        ads().setVideoReady(true);
        frames();
        log.clear();
    }

    std::vector<std::string> log;
    // Kept as a member because disconnecting it ends the listening. It is declared after the log
    // and so destroyed before it.
    platform::Connection connection;
};

// One scripted show and the complete log expected from it, pause and resume included.
struct ShowCase {
    const char* name;
    VideoShow show;
    std::vector<std::string> expected;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const ShowCase& c, std::ostream* out) { *out << c.name; }

class AdShowOutcome : public AdNetworkTest, public ::testing::WithParamInterface<ShowCase> {};

TEST_P(AdShowOutcome, EachShowReportsItsOutcomeOnceInTheScriptedOrderAroundAPause) {
    readyVideo();
    // The script has to be in place before the show call, and the video must be ready, or the show
    // would simply fail.
    ads().scriptShow(GetParam().show);

    platform::ads().showRewardedVideo();
    EXPECT_TRUE(log.empty()) << "nothing may arrive inside the show call";
    // The query changes at once, while the event that reports the change waits for a later frame.
    EXPECT_FALSE(platform::ads().isRewardedVideoAvailable());

    // Much longer than the half second of the video, so an event sent twice or late would still
    // land in the log.
    realSeconds(5.f);
    EXPECT_EQ(log, GetParam().expected);
    EXPECT_FALSE(ads().showingFullScreen());
}

// The flag after the outcome puts the reward before the close when true and after it when false;
// it matters for a completed video, as the other outcomes give no reward. The number is the
// video's length in seconds.
const VideoShow kRewardFirst{VideoShow::Outcome::Completed, true, 0.5f, false};
const VideoShow kCloseFirst{VideoShow::Outcome::Completed, false, 0.5f, false};
const VideoShow kClosedEarly{VideoShow::Outcome::ClosedEarly, true, 0.5f, false};
const VideoShow kShowFailed{VideoShow::Outcome::ShowFailed, true, 0.5f, false};

// The application pauses before the opened event and resumes after the closed one, so a reward
// that follows the close arrives in a running game. A video closed early has neither an ended nor
// a rewarded event, and a failed show does not pause. The case names become part of the test
// names, so they must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Scripts, AdShowOutcome,
    ::testing::Values(
        ShowCase{"RewardedThenClosed", kRewardFirst,
                 {"rewarded video availability changed false", "pause", "rewarded video opened",
                  "rewarded video started", "rewarded video ended", "rewarded video rewarded", "rewarded video closed",
                  "resume"}},
        ShowCase{"ClosedThenRewarded", kCloseFirst,
                 {"rewarded video availability changed false", "pause", "rewarded video opened",
                  "rewarded video started", "rewarded video ended", "rewarded video closed", "resume",
                  "rewarded video rewarded"}},
        ShowCase{"ClosedEarly", kClosedEarly,
                 {"rewarded video availability changed false", "pause", "rewarded video opened",
                  "rewarded video started", "rewarded video closed", "resume"}},
        ShowCase{"ShowFailed", kShowFailed,
                 {"rewarded video availability changed false", "rewarded video show failed"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdNetworkTest, TheVideoPlaysForItsLengthOfRealTimeEvenWhileTheGameIsStopped) {
    readyVideo();
    ads().scriptShow({VideoShow::Outcome::Completed, true, 2.f, false});
    engine::Time::setTimeScale(0.f);
    platform::ads().showRewardedVideo();
    frames();
    EXPECT_TRUE(ads().showingFullScreen());
    // The video lasts two seconds: after 1.5 it must still be open, and after 2.5 it must have
    // closed exactly once, although game time has stood still.
    realSeconds(1.5f);
    EXPECT_EQ(std::count(log.begin(), log.end(), "rewarded video closed"), 0);
    realSeconds(1.f);
    EXPECT_EQ(std::count(log.begin(), log.end(), "rewarded video closed"), 1);
}

TEST_F(AdNetworkTest, ShowingWithoutAReadyVideoFailsOnTheNextFrameWithoutPausing) {
    platform::ads().showRewardedVideo();
    EXPECT_TRUE(log.empty());
    // Three seconds leave room for a second failure or a pause, neither of which may come.
    realSeconds(3.f);
    EXPECT_EQ(log, std::vector<std::string>{"rewarded video show failed"});
}

TEST_F(AdNetworkTest, AVideoBecomesReadyAfterTheScriptedTimeAndRefillsAfterAShow) {
    ads().makeVideoReadyAfter(2.f);
    // The checks at 1.9 and 2.1 seconds enclose the scripted two.
    realSeconds(1.9f);
    EXPECT_FALSE(platform::ads().isRewardedVideoAvailable());
    realSeconds(0.2f);
    EXPECT_TRUE(platform::ads().isRewardedVideoAvailable());
    EXPECT_EQ(log, std::vector<std::string>{"rewarded video availability changed true"});

    // Sets a refill of three seconds but no first fill. The half-second video has closed by the
    // check after one second; the refill is then due at about 3.5 seconds, before the last check
    // at four.
    ads().setVideoFill(std::nullopt, 3.f);
    ads().scriptShow(kRewardFirst);
    platform::ads().showRewardedVideo();
    realSeconds(1.f);  // shown and closed
    EXPECT_FALSE(platform::ads().isRewardedVideoAvailable()) << "the network reports no video at the close";
    realSeconds(3.f);
    EXPECT_TRUE(platform::ads().isRewardedVideoAvailable());
}

TEST_F(AdNetworkTest, FillsStartOnlyOnceTheNetworkIsInitialisedWithTheGivenKey) {
    // Starts a new application whose network has not been initialised and still has its default
    // fills. The reference is taken after this call, so that it refers to the new network.
    startApp();
    auto& fresh = platform::headlessAds();
    // Three seconds are longer than the default wait of one second, so the missing video shows
    // that the wait does not begin before init.
    realSeconds(3.f);
    EXPECT_FALSE(fresh.isRewardedVideoAvailable());
    EXPECT_FALSE(fresh.initialised());
    fresh.init("feedc0de");
    EXPECT_EQ(fresh.appKey(), "feedc0de");
    realSeconds(1.1f);
    EXPECT_TRUE(fresh.isRewardedVideoAvailable()) << "by default the first video fills a second after init";
}

TEST_F(AdNetworkTest, EveryInitIsAnsweredOnTheNextFrameWithTheVideoAvailabilityThenAndTheFirstKeyStays) {
    platform::ads().init("0a1b2c3d");  // the next scene's facade
    EXPECT_TRUE(log.empty());
    frames();
    EXPECT_EQ(log, std::vector<std::string>{"rewarded video availability changed false"});

    readyVideo();
    // A different key is answered like any other init, with true this time because a video is
    // ready, but it does not replace the first key.
    platform::ads().init("ffffffff");
    frames();
    EXPECT_EQ(log, std::vector<std::string>{"rewarded video availability changed true"});
    EXPECT_EQ(ads().appKey(), "0a1b2c3d");
    std::ostringstream screen;
    app().describe(screen);
    EXPECT_NE(screen.str().find("ad: rewarded video ready"), std::string::npos) << screen.str();
}

TEST_F(AdNetworkTest, ALoadedBannerShowsUntilHiddenAndAFailedLoadReportsItsError) {
    platform::ads().loadBanner(platform::BannerSize::Banner, platform::BannerPosition::Top);
    EXPECT_FALSE(ads().bannerVisible());
    frames();
    EXPECT_EQ(log, std::vector<std::string>{"banner loaded"});
    // The loaded banner is visible without a call to displayBanner; that call is needed only to
    // bring it back after hiding, and no new load is needed then.
    EXPECT_TRUE(ads().bannerVisible());
    std::ostringstream screen;
    app().describe(screen);
    EXPECT_NE(screen.str().find("banner: top"), std::string::npos) << screen.str();
    platform::ads().hideBanner();
    EXPECT_FALSE(ads().bannerVisible());
    platform::ads().displayBanner();
    EXPECT_TRUE(ads().bannerVisible());

    log.clear();
    std::string error;
    // A second listener beside the fixture's, which logs only the kind of event; this one keeps
    // the error's description.
    auto failure = platform::ads().events().connect([&](const AdEvent& e) {
        if (e.kind == AdEventKind::BannerLoadFailed) error = e.error.description;
    });
    ads().setBannerFill(false);
    platform::ads().loadBanner(platform::BannerSize::Banner, platform::BannerPosition::Top);
    frames();
    EXPECT_EQ(log, std::vector<std::string>{"banner load failed"});
    EXPECT_FALSE(error.empty());
    // The first banner was on screen before this load, so a failed load also leaves no older
    // banner showing.
    EXPECT_FALSE(ads().bannerVisible());
}

TEST_F(AdNetworkTest, AnInterstitialLoadsThenShowsFullScreenAndAShowWithoutOneFails) {
    // Nothing has been loaded yet, so the show is answered with a failure on the next frame and no
    // pause.
    platform::ads().showInterstitial();
    frames();
    EXPECT_EQ(log, std::vector<std::string>{"interstitial show failed"});

    log.clear();
    platform::ads().loadInterstitial();
    // The log below holds a single ready event for the two requests.
    platform::ads().loadInterstitial();  // a second request while loading changes nothing
    EXPECT_FALSE(platform::ads().isInterstitialReady());
    frames();
    EXPECT_TRUE(platform::ads().isInterstitialReady());
    platform::ads().showInterstitial();
    realSeconds(2.f);
    EXPECT_EQ(log, (std::vector<std::string>{"interstitial ready", "pause", "interstitial opened", "interstitial shown",
                                             "interstitial closed", "resume"}));
    // A show uses the interstitial up; another needs a new load.
    EXPECT_FALSE(platform::ads().isInterstitialReady());
}

TEST_F(AdNetworkTest, AListenerWhoseConnectionEndedHearsNothing) {
    readyVideo();
    connection.disconnect();
    ads().scriptShow(kRewardFirst);
    platform::ads().showRewardedVideo();
    realSeconds(2.f);
    // The probe does not depend on the ad connection, so its pause and resume prove that the show
    // took place while the ended listener stayed silent.
    EXPECT_EQ(log, (std::vector<std::string>{"pause", "resume"}));
}

}  // namespace
