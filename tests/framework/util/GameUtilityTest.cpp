// Deep child search, real-time and game-time delays, time formatting.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "framework/loading/GameManager.h"
#include "framework/util/GameUtility.h"
#include "support/Sim.h"

namespace {

// Exercises the utility's child search, child deletion, callback delays and time formatting.
// Object trees are put together first and then spawned, and the id in a Marker tells which of
// several objects with the same name a search returned. The delay tests share a fixture that
// spawns one utility, and they compare real-time delays, delays tied to a GameManager object and
// game-time delays while the time scale changes or objects go away.
struct Marker : engine::Component {
    int id = 0;
    explicit Marker(int i) : id(i) {}
};

TEST(FindDeepChild, SearchesEachBranchFullyBeforeTheNextOne) {
    sim::Sim sim;
    // root
    //   first  - inner - deep - target(1)
    //   second - target(2)
    auto root = engine::Object::create("root");
    auto& first = root->createChild("first");
    // This target lies four levels below root and the other only two, so a breadth-first search
    // would return 2 instead of 1.
    first.createChild("inner").createChild("deep").createChild("target").addComponent<Marker>(1);
    root->createChild("second").createChild("target").addComponent<Marker>(2);
    const engine::Object& live = engine::spawn(std::move(root));

    auto* found = GameUtility::FindDeepChild<Marker>(live, "target");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->id, 1);
}

TEST(FindDeepChild, AShallowerMatchInTheSameBranchWinsAndPathsAndInactiveObjectsCount) {
    sim::Sim sim;
    // root - a - b - x(1), and a - x(2) checked at a's level before b is entered
    auto root = engine::Object::create("root");
    auto& a = root->createChild("a");
    a.createChild("b").createChild("x").addComponent<Marker>(1);
    a.createChild("x").addComponent<Marker>(2);
    root->createChild("hidden").createChild("y").addComponent<Marker>(3);
    root->findChild("hidden")->setActive(false);
    const engine::Object& live = engine::spawn(std::move(root));

    EXPECT_EQ(GameUtility::FindDeepChild<Marker>(live, "x")->id, 2);
    // root has no child named b, so the path has to be tried again from a, where b/x leads to the
    // deeper object.
    EXPECT_EQ(GameUtility::FindDeepChild<Marker>(live, "b/x")->id, 1);
    EXPECT_EQ(GameUtility::FindDeepChild<Marker>(live, "y")->id, 3);
    EXPECT_EQ(GameUtility::FindDeepChild(live, "nothing"), nullptr);
    EXPECT_EQ(GameUtility::FindDeepChild<Marker>(live, "a"), nullptr);  // found, but no such component
    EXPECT_EQ(GameUtility::FindDeepChild(live, "root"), nullptr);       // the parent itself is not searched
}

TEST(DeleteAll, DestroysEveryDirectChildAtTheEndOfTheFrame) {
    sim::Sim sim;
    auto root = engine::Object::create("root");
    for (const char* name : {"a", "b", "c"}) root->createChild(name).createChild("grandchild");
    engine::Object& live = engine::spawn(std::move(root));
    GameUtility::DeleteAll(live.transform());
    sim.frames(1);
    EXPECT_TRUE(live.children().empty());
}

// The sim member is built before SetUp runs, so the utility is spawned into a running engine. The
// pointer is borrowed: spawn takes over the object, and the component keeps its address through
// the move.
class Delays : public ::testing::Test {
protected:
    void SetUp() override {
        auto holder = engine::Object::create("Utility");
        utility = &holder->addComponent<GameUtility>();
        engine::spawn(std::move(holder));
    }
    sim::Sim sim;
    GameUtility* utility = nullptr;
};

TEST_F(Delays, TheUtilityIsTheInstanceUntilAnyUtilityIsDestroyed) {
    EXPECT_EQ(GameUtility::GetInstance(), utility);
    auto other = engine::Object::create("Other");
    auto& second = other->addComponent<GameUtility>();
    engine::Object& otherLive = engine::spawn(std::move(other));
    // The second utility has taken the instance over, and Init on the first takes it back. That
    // way the destroy below hits a utility that is not the instance.
    EXPECT_EQ(GameUtility::GetInstance(), &second);
    utility->Init();
    EXPECT_EQ(GameUtility::GetInstance(), utility);
    engine::destroy(otherLive);  // not the stored one, yet it clears the instance
    sim.frames(1);
    EXPECT_EQ(GameUtility::GetInstance(), nullptr);
}

TEST_F(Delays, ARealTimeDelayRunsThroughAPause) {
    int calls = 0;
    utility->DelayTime(1.f, [&] { ++calls; });
    // The scale drops to 0 after the delay has started, so only real time moves on. The checks
    // fall at 0.9 s, 1.1 s and 3.1 s: not yet, once, and still once.
    engine::Time::setTimeScale(0.f);
    sim.realSeconds(0.9f);
    EXPECT_EQ(calls, 0);
    sim.realSeconds(0.2f);
    EXPECT_EQ(calls, 1);
    sim.realSeconds(2.f);
    EXPECT_EQ(calls, 1);
}

TEST_F(Delays, AnInGameDelayIsDroppedOnceTheRideMarkerIsGone) {
    auto ride = engine::Object::create("GameManager");
    ride->addComponent<GameManager>();
    engine::Object& marker = engine::spawn(std::move(ride));
    int kept = 0, dropped = 0;
    // The last argument ties a callback to the GameManager object. The 0.5 s delay has fired by
    // the time the marker is destroyed at 0.6 s; the 1 s one comes due without a marker, so its
    // callback must not run.
    utility->DelayTime(0.5f, [&] { ++kept; }, true);
    utility->DelayTime(1.f, [&] { ++dropped; }, true);
    sim.realSeconds(0.6f);
    engine::destroy(marker);
    sim.realSeconds(1.f);
    EXPECT_EQ(kept, 1);
    EXPECT_EQ(dropped, 0);
}

TEST_F(Delays, StopAllDelayTimeStopsOnlyTheRealTimeDelaysThatHaveNotFired) {
    std::vector<std::string> fired;
    utility->DelayTime(0.2f, [&] { fired.push_back("early"); });
    utility->DelayTime(1.f, [&] { fired.push_back("late"); });
    // This overload hands 7 to the callback and is not among the real-time delays, so it survives
    // the stop at 0.5 s. By then "early" has fired, and "late" is cancelled.
    utility->DelayTime<int>(1.f, [&](int n) { fired.push_back("game " + std::to_string(n)); }, 7);
    sim.realSeconds(0.5f);
    utility->stopAllDelayTime();
    sim.realSeconds(1.f);
    EXPECT_EQ(fired, (std::vector<std::string>{"early", "game 7"}));
}

TEST_F(Delays, GameTimeDelaysWaitWhileTheGameIsPaused) {
    int calls = 0;
    utility->DelayTimeChangeSkin(0.5f, [&] { ++calls; });
    engine::Time::setTimeScale(0.f);
    sim.realSeconds(2.f);
    EXPECT_EQ(calls, 0);
    // At half speed 0.9 real seconds make 0.45 game seconds, short of 0.5, and 0.2 more bring it
    // to 0.55. The two paused seconds add nothing.
    engine::Time::setTimeScale(0.5f);
    sim.realSeconds(0.9f);
    EXPECT_EQ(calls, 0);
    sim.realSeconds(0.2f);
    EXPECT_EQ(calls, 1);
}

// Minutes are not carried into hours, so 6000 s reads 100:00 with three digits.
TEST(SecondToMinute, FormatsMinutesAndSeconds) {
    const std::vector<std::pair<int, std::string>> cases = {
        {0, "00:00"}, {5, "00:05"}, {59, "00:59"}, {60, "01:00"}, {61, "01:01"},
        {605, "10:05"}, {3599, "59:59"}, {6000, "100:00"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(GameUtility::SecondToMinute(seconds), text) << seconds;
}

TEST(ConvertDateTimeInt, CountsFromTheEpochInLocalTimeAndTruncates) {
    using namespace std::chrono;
    // Built from local days, so the expected count does not depend on the machine's time zone: one
    // day is 86400 s and twelve hours are 43200 s. The 999 ms show up only in the millisecond
    // result.
    const GameUtility::LocalTime noonAfter =
        local_days{year{1970} / 1 / 2} + hours{12} + milliseconds{999};
    EXPECT_EQ(GameUtility::ConvertDateTimeInt(noonAfter), 86400 + 43200);
    EXPECT_EQ(GameUtility::ConvertDateTimeInt_MillSeconds(noonAfter), (86400 + 43200) * 1000LL + 999);
    // Half a second before the epoch separates truncating from rounding down, which would give -1.
    const GameUtility::LocalTime before = local_days{year{1969} / 12 / 31} + hours{23} + minutes{59} +
                                          seconds{59} + milliseconds{500};
    EXPECT_EQ(GameUtility::ConvertDateTimeInt(before), 0);  // -0.5 s truncates toward zero
}

}  // namespace
