// The way into a ride: the weighted pick of a promoted game and the load held behind the bar.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "engine/media/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "framework/audio/AudioManager.h"
#include "framework/loading/LoadingGame.h"
#include "framework/windows/UIMainController.h"
#include "framework/windows/UIWindowManager.h"
#include "platform/AdNetwork.h"
#include "platform/Platform.h"
#include "support/Sim.h"

namespace {

TEST(WeightedPick, EachDrawPicksTheFirstRecordItsRunningSumReaches) {
    struct Case {
        std::vector<int> weights;
        // The draw is wider than the weights because their sum can pass the largest int, as in the
        // last case.
        std::int64_t draw;
        int expected;
    };
    // The eight records that are walked add up to 8: draw 8 lands on index 7, while 9 and 10 are
    // never reached and give -1.
    const std::vector<int> tenOnes(10, 1);
    // The running sums of {1, 0, 3} are 1, 1, 4. Draw 1 is reached at index 0 and draws 2 to 4 at
    // index 2; index 1 adds nothing, so it is never the first to reach a draw. For {-5, 2} the
    // sums are 0 and 2, so draws 1 and 2 both give index 1.
    const std::vector<Case> cases = {
        {{1, 0, 3}, 1, 0}, {{1, 0, 3}, 2, 2}, {{1, 0, 3}, 3, 2}, {{1, 0, 3}, 4, 2},
        {tenOnes, 8, 7},   {tenOnes, 9, -1},  {tenOnes, 10, -1},  // only the first eight are walked
        {{0, 0, 0}, 1, -1}, {{}, 1, -1},
        {{-5, 2}, 1, 1},   {{-5, 2}, 2, 1},   // a weight below 1 counts as 0
        {{INT_MAX, INT_MAX}, static_cast<std::int64_t>(INT_MAX) + 1, 1},
    };
    for (const auto& c : cases) EXPECT_EQ(LoadingGame::IndexOfDraw(c.weights, c.draw), c.expected) << c.draw;
}

TEST(WeightedPick, TheDrawStaysWithinTheTotalAndIsLogged) {
    sim::Sim sim;
    // The pick is a template that reads showWeight, so a local type with that one member is
    // enough.
    struct Info {
        int showWeight;
    };
    // The draw is random, so it is repeated. The record of weight 0 must not come up in any of the
    // 200.
    for (int i = 0; i < 200; ++i) EXPECT_NE(LoadingGame::GetShowIndex(std::vector<Info>{{1}, {0}, {3}}), 1);
    EXPECT_TRUE(sim.logged("random   "));
    EXPECT_TRUE(sim.logged("     totalNum  4"));
    // With a total of 0 the draw is still 1, as the log line below shows. No running sum reaches
    // it, hence -1, which PickShown turns into index 0.
    EXPECT_EQ(LoadingGame::GetShowIndex(std::vector<Info>{{0}, {0}}), -1);
    EXPECT_EQ(LoadingGame::PickShown(std::vector<Info>{{0}, {0}}), 0u);  // nothing picked: the first is shown
    EXPECT_TRUE(sim.logged("random   1     totalNum  0"));
    // The total is 3 × 2147483647 = 6442450941, which an int cannot hold; the logged number shows
    // that it was summed in a wider type.
    const int huge = LoadingGame::GetShowIndex(std::vector<Info>{{INT_MAX}, {INT_MAX}, {INT_MAX}});
    EXPECT_TRUE(huge >= 0 && huge <= 2);
    EXPECT_TRUE(sim.logged("totalNum  6442450941"));
}

class RideLoad : public ::testing::Test {
protected:
    static sim::SimOptions lobby() {
        sim::SimOptions options;
        options.scene = "Start";
        return options;
    }
    void SetUp() override { sim.frames(1); }
    LoadingGame& loading() {
        // The result is dereferenced unchecked, so this relies on the Loading type being made as a
        // LoadingGame.
        return *dynamic_cast<LoadingGame*>(UIWindowManager::GetInstance().GetWindow(UIType::Loading));
    }
    // Needs the loading window to be up: find gives null when there is no Image_Fill.
    float fill() { return sim.find("Image_Fill")->getComponent<engine::Image>()->fillAmount(); }
    // The first press opens the level panel, the second plays its level.
    bool play() { return sim.tap("Button_Play") && sim.tap("Button_Play"); }
    sim::Sim sim{lobby()};
};

TEST_F(RideLoad, TheRideIsHeldBackForFiveSecondsAndTheBarStaysBelowNineTenthsUntilTheEnd) {
    AudioManager::instance->PlayBackGroundMusic(MusicType::Music_MainInterface);
    ASSERT_TRUE(sim.tap("Button_Play"));
    // Taken between the two taps, since the second one starts the hold that is being timed.
    const float start = engine::Time::time();
    ASSERT_TRUE(sim.tap("Button_Play"));
    EXPECT_EQ(UIMainController::instance->GetCurrentUIType(), UIType::Loading);
    auto* music = sim.find("AudioSource_Music")->getComponent<engine::AudioSource>();
    EXPECT_FALSE(music->isPlaying());

    float highest = 0.f;
    // The limit of 10 s ends the loop if the ride never loads; the scene check after it then
    // fails.
    while (sim.scene() == "Start" && engine::Time::time() - start < 10.f) {
        if (sim.find("Image_Fill")) {
            const float f = fill();
            // The last step sets the bar to 1, so full readings are left out and highest follows
            // only the climb.
            if (f < 1.f) highest = std::max(highest, f);
        }
        sim.frames(1);
    }
    EXPECT_EQ(sim.scene(), "desert");
    // The climb takes 5 s and the scene changes shortly after the bar is full, hence a window of
    // 5.1 to 5.3 s.
    EXPECT_GE(engine::Time::time() - start, 5.1f);
    EXPECT_LT(engine::Time::time() - start, 5.3f);
    EXPECT_LE(highest, 0.9f);
    EXPECT_GT(highest, 0.8f);
}

TEST_F(RideLoad, TheWindowWakesWithItsPushNotWhenTheFactoryMakesIt) {
    AudioManager::instance->PlayBackGroundMusic(MusicType::Music_MainInterface);
    auto* music = sim.find("AudioSource_Music")->getComponent<engine::AudioSource>();
    sim.frames(1);  // the lobby's banner has loaded, hidden
    // Asking for the window makes it but must not wake it: after another frame the music still
    // plays and the banner is still hidden.
    ASSERT_NE(UIWindowManager::GetInstance().GetWindow(UIType::Loading), nullptr);
    sim.frames(1);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_FALSE(platform::headlessAds().bannerVisible());
    // Push wakes the window within the call, so both effects are checked without running a frame.
    UIMainController::instance->Push(UIType::Loading);
    EXPECT_FALSE(music->isPlaying());
    EXPECT_TRUE(platform::headlessAds().bannerVisible());
}

TEST_F(RideLoad, AnotherTapOnPlayLandsOnTheLoadingWindowAndTheHoldRunsOn) {
    ASSERT_TRUE(sim.tap("Button_Play"));
    const float start = engine::Time::time();
    ASSERT_TRUE(sim.tap("Button_Play"));
    sim.seconds(1.f);
    // Tapped one second into the hold. Were the tap to start the hold again, the ride would come
    // after 6 s and miss the 5.3 s bound.
    const engine::TapResult again = sim.tapResult("Button_Play");
    EXPECT_FALSE(again.taken);
    EXPECT_EQ(again.coveredBy, "UIRootFront/LoadingPanel/Loading");
    EXPECT_TRUE(sim.runUntil([&] { return sim.scene() == "desert"; }, 10.f));
    EXPECT_GE(engine::Time::time() - start, 5.1f);
    EXPECT_LT(engine::Time::time() - start, 5.3f);
}

TEST_F(RideLoad, ALoadThatNeverGetsReadyIsGivenUpAfterThirtySecondsAndSaysSo) {
    UIMainController::instance->Push(UIType::Loading);
    // The window is pushed first because it runs the routine and owns the bar that fill() reads.
    loading().startRoutine(loading().LoadScene("NoSuchScene"));
    // 29 s and then 30.5 s lie on either side of the limit, so the message must come neither early
    // nor late.
    sim.realSeconds(29.f);
    EXPECT_EQ(fill(), 0.f);  // its progress stays 0
    EXPECT_FALSE(sim.logged("loading \"NoSuchScene\" failed"));
    sim.realSeconds(1.5f);
    EXPECT_TRUE(sim.logged("loading \"NoSuchScene\" failed: not ready after 30 s"));
    EXPECT_EQ(sim.scene(), "Start");
}

TEST_F(RideLoad, TheBarFillsAndTheMarksTurnGreenOnTheWay) {
    ASSERT_TRUE(play());
    const auto green = [&](const char* name) {
        return sim.find(name)->getComponent<engine::Image>()->color() == engine::colors::green;
    };
    // The marks depend on how far the bar has come: CheckpointA lies between 120 and 360 of the
    // width, CheckpointB beyond 575.
    sim.seconds(1.f);  // 0.9 × 1/5 of 666: past the start only
    EXPECT_TRUE(green("Image_Start"));
    EXPECT_FALSE(green("Image_CheckpointA"));
    sim.seconds(2.f);  // 0.9 × 3/5 of 666 = 360
    EXPECT_TRUE(green("Image_CheckpointA"));
    EXPECT_FALSE(green("Image_CheckpointB"));
    sim.seconds(1.8f);  // 0.9 × 4.8/5 of 666 = 575
    EXPECT_FALSE(green("Image_CheckpointB"));
    // 1 + 2 + 1.8 + 0.25 = 5.05 s: past the climb, but before the scene changes and takes the
    // window with it.
    sim.seconds(0.25f);  // the last step sets 1
    EXPECT_TRUE(green("Image_CheckpointB"));
    EXPECT_EQ(fill(), 1.f);
}

}  // namespace
