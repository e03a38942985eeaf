/*
 * Exercises the platform services by calling them as the game does and reading the result back
 * from their headless versions, the app's text description or the app itself. Both sides share one
 * state: a request made through platform::rating() is counted by platform::headlessRating(), and
 * reachability set on the headless system info changes what platform::systemInfo() reports.
 * Answers, requested scene changes and quitting take effect only when frames() runs, so a test
 * that checks the order asserts the old state first. The Signal test at the end needs no app.
 */
#include <sstream>
#include <string>
#include <vector>

#include "PlatformFixture.h"
#include "engine/core/SceneManager.h"
#include "platform/Platform.h"

namespace {

class ServicesTest : public platformtest::PlatformFixture {
protected:
    // Describes the app afresh on each call, so a result goes stale once frames run. Tests search
    // it for fragments, which leaves other services free to add text.
    std::string screen() {
        std::ostringstream out;
        app().describe(out);
        return out.str();
    }
};

TEST_F(ServicesTest, AFreshAppStartsWithFreshHeadlessServices) {
    // Each of the three services is changed before startApp(), so the expectations below fail if
    // any of these settings survives the start.
    platform::headlessSystemInfo().setSystemLanguage("Japanese");
    platform::weather().setEmission(platform::Precipitation::Rain, true);
    platform::ads().init("0a1b2c3d");
    startApp();
    EXPECT_EQ(platform::systemInfo().systemLanguage(), "English");
    EXPECT_FALSE(platform::weather().raining());
    EXPECT_FALSE(platform::headlessAds().initialised());
}

class FixedClock : public platform::WallClock {
public:
    platform::LocalTime now() const override { return *platform::makeLocalTime(2030, 1, 1); }
};

TEST_F(ServicesTest, AnInstalledServiceReplacesTheHeadlessOne) {
    platform::services().install(std::make_unique<FixedClock>());
    // A running clock would be five seconds past midnight by now, so equality proves that the
    // fixed one answers.
    realSeconds(5.f);
    EXPECT_EQ(platform::now(), *platform::makeLocalTime(2030, 1, 1));
    EXPECT_THROW(platform::headlessClock(), std::logic_error);
    EXPECT_THROW(platform::services().install(std::unique_ptr<platform::WallClock>()), std::invalid_argument);
}

TEST_F(ServicesTest, WeatherIsRecordedShownAndEndsWithItsScene) {
    engine::SceneManager::registerScene("PlatformTestA", [] {});
    engine::SceneManager::registerScene("PlatformTestB", [] {});
    app().loadSceneNow("PlatformTestA");
    auto& weather = platform::weather();
    weather.setEmission(platform::Precipitation::Snow, true);
    // Intensity is capped at 1: 1.5 reads back as 1 and is described as "snow 1".
    weather.setIntensity(platform::Precipitation::Snow, 1.5f);
    EXPECT_TRUE(weather.snowing());
    EXPECT_FALSE(weather.raining());
    EXPECT_FLOAT_EQ(weather.intensity(platform::Precipitation::Snow), 1.f);
    EXPECT_NE(screen().find("weather: snow 1"), std::string::npos) << screen();

    engine::SceneManager::loadScene("PlatformTestB");
    frames();
    EXPECT_FALSE(weather.snowing());
    EXPECT_EQ(screen().find("weather:"), std::string::npos);
}

TEST_F(ServicesTest, TheRatingPromptRecordsRequestsAndDeliversTheAnswerOnTheNextFrame) {
    auto& prompt = platform::headlessRating();
    std::vector<platform::RatingChoice> choices;
    // The connection is kept in a variable because a listener is dropped when its connection
    // leaves scope, as the third one in the Signal test is.
    auto connection = platform::rating().chosen().connect([&](platform::RatingChoice c) { choices.push_back(c); });
    EXPECT_FALSE(prompt.answer(platform::RatingChoice::Rated)) << "no prompt is open";
    platform::rating().show();
    EXPECT_EQ(prompt.timesShown(), 1);
    EXPECT_NE(screen().find("rating prompt: open"), std::string::npos);
    EXPECT_TRUE(prompt.answer(platform::RatingChoice::Feedback));
    // The answer is accepted but not yet delivered. After the frame the list holds Feedback alone,
    // so the refused Rated was not queued either.
    EXPECT_TRUE(choices.empty());
    frames();
    EXPECT_EQ(choices, std::vector<platform::RatingChoice>{platform::RatingChoice::Feedback});
    EXPECT_FALSE(platform::rating().showing());
}

TEST_F(ServicesTest, SystemInfoIsSteerableAndQuitEndsTheApp) {
    auto& info = platform::headlessSystemInfo();
    EXPECT_TRUE(platform::systemInfo().online());
    info.setReachability(platform::Reachability::Carrier);
    EXPECT_TRUE(platform::systemInfo().online());
    info.setReachability(platform::Reachability::None);
    EXPECT_FALSE(platform::systemInfo().online());

    // Turning the device is not a request by the game, so only LandscapeLeft appears in the
    // recorded requests.
    info.rotateDevice(platform::Orientation::Portrait);
    platform::systemInfo().setOrientation(platform::Orientation::LandscapeLeft);
    EXPECT_EQ(platform::systemInfo().orientation(), platform::Orientation::LandscapeLeft);
    EXPECT_EQ(info.orientationRequests(), std::vector<platform::Orientation>{platform::Orientation::LandscapeLeft});
    platform::systemInfo().setResolution(1334, 750, true);
    EXPECT_TRUE(platform::systemInfo().fullScreen());
    platform::systemInfo().setKeepAwake(true);
    EXPECT_TRUE(platform::systemInfo().keepAwake());

    platform::systemInfo().quit();
    EXPECT_FALSE(app().hasQuit());
    frames();
    EXPECT_TRUE(app().hasQuit());
}

TEST(Signal, AListenerMayDisconnectAnotherWhileAnEventIsRaised) {
    platform::Signal<int> signal;
    std::vector<std::string> heard;
    // Declared before the first listener, whose lambda refers to it, and filled in afterwards.
    platform::Connection second;
    auto first = signal.connect([&](int v) {
        heard.push_back("first " + std::to_string(v));
        second.disconnect();
    });
    second = signal.connect([&](int v) { heard.push_back("second " + std::to_string(v)); });
    {
        auto third = signal.connect([&](int v) { heard.push_back("third " + std::to_string(v)); });
        // The first listener disconnects the second during this emit, so the second is skipped
        // although it was connected when the emit began, and the third is still reached.
        signal.emit(1);
    }
    signal.emit(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"first 1", "third 1", "first 2"}));
    EXPECT_EQ(signal.listeners(), 1u);
}

}  // namespace
