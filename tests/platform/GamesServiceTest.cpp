/*
 * Drives sign-in, saved games, scores and profiles through platform::games(), while service()
 * reaches the headless implementation to set delays, faults and players and to see what was
 * stored. Answers come by callback on a later frame, so the fixture's helpers send a request, run
 * one frame and return what the callback left. Saved games and scores need configure() and then a
 * successful sign-in first. Further tests cover a restart on the same folder, a set of faults, and
 * an answer whose receiver has been destroyed.
 */
#include <optional>
#include <string>
#include <vector>

#include "PlatformFixture.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "platform/Callback.h"
#include "platform/Platform.h"

namespace {
using platform::GamesStatus;
using platform::Snapshot;

class GamesServiceTest : public platformtest::PlatformFixture {
protected:
    // The base constructor has already started the App here. A test that calls startApp() again
    // gets a new App and must call configure() itself.
    GamesServiceTest() { configure(); }

    static platform::HeadlessGamesService& service() { return platform::headlessGames(); }

    // "kills" is the leaderboard that showLeaderboardUI() opens, as it takes no id of its own.
    static void configure() { platform::games().configure({true, false, "kills"}); }

    // The callback writes to a local variable, so the answer has to arrive within the one frame
    // run here. With a longer response delay value() would throw, and a late answer would write to
    // a variable that no longer exists. Tests that set a delay therefore call the service
    // directly. The same holds for the helpers below.
    GamesStatus signIn() {
        std::optional<GamesStatus> result;
        platform::games().signIn([&](GamesStatus s) { result = s; });
        frames();
        return result.value();
    }

    std::optional<Snapshot> open(const std::string& name, GamesStatus* status = nullptr) {
        std::optional<Snapshot> snapshot;
        // Starting from an error keeps an answer that never came from looking like a success.
        GamesStatus got = GamesStatus::InternalError;
        platform::games().openSnapshot(name, platform::DataSource::CacheOrNetwork,
                                       platform::ConflictPolicy::MostRecentlySaved, [&](GamesStatus s, Snapshot snap) {
                                           got = s;
                                           if (s == GamesStatus::Success) snapshot = snap;
                                       });
        frames();
        if (status) *status = got;
        return snapshot;
    }

    std::pair<GamesStatus, std::string> read(const Snapshot& snapshot) {
        // "unset" tells a read that got no answer from a slot that is really empty.
        std::pair<GamesStatus, std::string> result{GamesStatus::InternalError, "unset"};
        platform::games().readSnapshot(snapshot, [&](GamesStatus s, std::string data) { result = {s, std::move(data)}; });
        frames();
        return result;
    }

    GamesStatus commit(const Snapshot& snapshot, const std::string& data) {
        std::optional<GamesStatus> result;
        platform::games().commitSnapshot(snapshot, data, "Saved Game at 2025-06-01 12:00:00",
                                         [&](GamesStatus s) { result = s; });
        frames();
        return result.value();
    }
};

TEST_F(GamesServiceTest, AnswersArriveOnALaterFrameAfterTheSetDelay) {
    service().setResponseDelay(1.f);
    std::optional<GamesStatus> result;
    platform::games().signIn([&](GamesStatus s) { result = s; });
    EXPECT_FALSE(result) << "never inside the call";
    // 0.9 s is still short of the 1 s delay; the further 0.2 s passes it.
    realSeconds(0.9f);
    EXPECT_FALSE(result);
    realSeconds(0.2f);
    ASSERT_TRUE(result);
    EXPECT_EQ(*result, GamesStatus::Success);
    EXPECT_TRUE(platform::games().isSignedIn());
    EXPECT_EQ(platform::games().userName(), "Player");
}

TEST_F(GamesServiceTest, ANewSavedGameSlotReadsAsZeroLengthDataNotAsMissing) {
    ASSERT_EQ(signIn(), GamesStatus::Success);
    const auto snapshot = open("Autosaved");
    ASSERT_TRUE(snapshot);
    EXPECT_EQ(snapshot->fileName, "Autosaved");
    const auto [status, data] = read(*snapshot);
    EXPECT_EQ(status, GamesStatus::Success);
    EXPECT_EQ(data, "");
    // Stored data appears only with a commit, so a slot that was merely opened has no value here,
    // although reading it succeeded with "".
    EXPECT_FALSE(service().snapshotData("Autosaved")) << "opening and reading writes nothing";
}

TEST_F(GamesServiceTest, ACommittedSlotIsKeptInTheDataFolderForTheNextRun) {
    ASSERT_EQ(signIn(), GamesStatus::Success);
    ASSERT_EQ(commit(*open("Autosaved"), R"({"version":3})"), GamesStatus::Success);
    EXPECT_EQ(service().snapshotDescription("Autosaved"), "Saved Game at 2025-06-01 12:00:00");
    EXPECT_TRUE(std::filesystem::exists(data_ / "GamesService" / "Snapshots" / "Autosaved"));

    // The old App is gone after this, so the text read below can only come from the data folder.
    // Configuration and sign-in do not carry over and are repeated.
    startApp();
    configure();
    ASSERT_EQ(signIn(), GamesStatus::Success);
    EXPECT_EQ(read(*open("Autosaved")).second, R"({"version":3})");
}

TEST_F(GamesServiceTest, SlotNamesThatAreNotBareFileNamesAreRefused) {
    ASSERT_EQ(signIn(), GamesStatus::Success);
    for (const char* name : {"../x", "a/b", "", ".."}) {
        // Success is the wrong answer here on purpose: the check below passes only if open()
        // overwrites it.
        GamesStatus status = GamesStatus::Success;
        EXPECT_FALSE(open(name, &status)) << name;
        EXPECT_EQ(status, GamesStatus::InvalidArgument) << name;
        // A Snapshot filled in by hand bypasses openSnapshot, so commitSnapshot has to check the
        // name again.
        EXPECT_EQ(commit(Snapshot{name, name}, "x"), GamesStatus::InvalidArgument) << name;
    }
    // Slots live in GamesService/Snapshots, so "../x" would have landed at this path.
    EXPECT_FALSE(std::filesystem::exists(data_ / "GamesService" / "x"));
}

// One way for the service to fail: apply switches it on and expected is the status each later call
// must answer. apply is a plain function pointer, so its lambdas cannot capture and reach the
// service through the platform functions.
struct Fault {
    const char* name;
    void (*apply)();
    GamesStatus expected;
};

class GamesServiceFault : public GamesServiceTest, public ::testing::WithParamInterface<Fault> {};

TEST_P(GamesServiceFault, EveryCallFailsCleanlyWithItsStatusAndChangesNothing) {
    ASSERT_EQ(signIn(), GamesStatus::Success);
    // The slot is opened and filled while the service still works, so that the later calls fail
    // because of the fault and not for want of a valid snapshot, and so that there is old content
    // to compare with.
    const auto snapshot = open("Autosaved");
    ASSERT_TRUE(snapshot);
    ASSERT_EQ(commit(*snapshot, "before"), GamesStatus::Success);
    GetParam().apply();
    const GamesStatus expected = GetParam().expected;

    GamesStatus status = GamesStatus::Success;
    EXPECT_FALSE(open("Autosaved", &status));
    EXPECT_EQ(status, expected);
    const auto [readStatus, data] = read(*snapshot);
    EXPECT_EQ(readStatus, expected);
    EXPECT_EQ(data, "");
    EXPECT_EQ(commit(*snapshot, "after"), expected);
    // snapshotData looks into the headless store directly and still answers during the fault,
    // which shows that "after" was not written.
    EXPECT_EQ(service().snapshotData("Autosaved"), "before");

    std::optional<GamesStatus> reported, scoresStatus, profilesStatus;
    // Starts with one entry, so finding it empty later proves that the failed call handed over an
    // empty list.
    std::vector<platform::LeaderboardScore> scores{{1, "x", 1}};
    platform::games().reportScore("kills", 10, [&](GamesStatus s) { reported = s; });
    platform::games().loadTopScores("kills", [&](GamesStatus s, std::vector<platform::LeaderboardScore> got) {
        scoresStatus = s;
        scores = std::move(got);
    });
    platform::games().loadProfiles({"player-0001"}, [&](GamesStatus s, auto) { profilesStatus = s; });
    frames();
    EXPECT_EQ(reported, expected);
    EXPECT_EQ(scoresStatus, expected);
    EXPECT_TRUE(scores.empty());
    EXPECT_EQ(profilesStatus, expected);

    // Signing out first makes the next call a real sign-in attempt under the fault.
    platform::games().signOut();
    EXPECT_EQ(signIn(), expected);
    EXPECT_FALSE(platform::games().isSignedIn());
}

// NoNetwork has two sources, the service's own switch and the device's reachability, and both must
// give the same status. The names become part of the test names, so GoogleTest needs them unique
// and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Switches, GamesServiceFault,
    ::testing::Values(
        Fault{"Outage", [] { platform::headlessGames().setOutage(true); }, GamesStatus::ServiceUnavailable},
        Fault{"NoNetworkSwitch", [] { platform::headlessGames().setNetworkAvailable(false); }, GamesStatus::NoNetwork},
        Fault{"DeviceOffline",
              [] { platform::headlessSystemInfo().setReachability(platform::Reachability::None); },
              GamesStatus::NoNetwork}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GamesServiceTest, SignedOutCallsAnswerNotSignedInAndTheDeclinedSignInIsCanceled) {
    std::optional<GamesStatus> reported;
    platform::games().reportScore("kills", 5, [&](GamesStatus s) { reported = s; });
    // This call takes no callback, so the list of shown screens is the only sign that it did
    // nothing.
    platform::games().showLeaderboardUI();
    frames();
    EXPECT_EQ(reported, GamesStatus::NotSignedIn);
    EXPECT_TRUE(service().leaderboardScreens().empty());

    service().setSignInAccepted(false);
    EXPECT_EQ(signIn(), GamesStatus::Canceled);
    EXPECT_EQ(platform::games().userId(), "");
}

TEST_F(GamesServiceTest, TopScoresComeBestFirstWithRanksAndProfilesInTheOrderAsked) {
    service().addPlayer("rival-a", "Ana");
    service().addPlayer("rival-b", "Bo");
    service().setScore("kills", "rival-a", 40);
    service().setScore("kills", "rival-b", 12);
    ASSERT_EQ(signIn(), GamesStatus::Success);

    std::vector<GamesStatus> reports;
    platform::games().reportScore("kills", 20, [&](GamesStatus s) { reports.push_back(s); });
    frames();
    // The lower score is accepted with Success but leaves the best at 20. The order is then 40,
    // 20, 12, which puts the player at rank 2.
    platform::games().reportScore("kills", 15, [&](GamesStatus s) { reports.push_back(s); });  // below the best
    frames();
    EXPECT_EQ(reports, (std::vector<GamesStatus>{GamesStatus::Success, GamesStatus::Success}));

    std::vector<platform::LeaderboardScore> scores;
    platform::games().loadTopScores("kills", [&](GamesStatus, std::vector<platform::LeaderboardScore> got) { scores = got; });
    frames();
    ASSERT_EQ(scores.size(), 3u);
    EXPECT_EQ(scores[0].userId, "rival-a");
    EXPECT_EQ(scores[1].userId, "player-0001");
    EXPECT_EQ(scores[1].value, 20);
    EXPECT_EQ(scores[1].rank, 2);
    EXPECT_EQ(scores[2].userId, "rival-b");

    std::vector<platform::PlayerProfile> profiles;
    // An unknown id is left out without failing the call: three ids asked, two profiles returned,
    // still in the order asked.
    platform::games().loadProfiles({"rival-b", "nobody", "player-0001"},
                                   [&](GamesStatus, std::vector<platform::PlayerProfile> got) { profiles = got; });
    frames();
    ASSERT_EQ(profiles.size(), 2u);
    EXPECT_EQ(profiles[0].userName, "Bo");
    EXPECT_EQ(profiles[1].userName, "Player");

    // The screen is recorded inside the call, so no frame is needed before the check.
    platform::games().showLeaderboardUI();
    EXPECT_EQ(service().leaderboardScreens(), std::vector<std::string>{"kills"});
}

// Asks the service; the answer must not reach it once it is gone.
class Asker : public engine::Component {
public:
    // Static, so that it outlives the components and can be read after one is destroyed. It also
    // lasts from test to test, so clear it before use.
    static inline std::vector<std::string> heard;
    void ask() {
        // The handler gets the component as an argument instead of capturing this; whileAlive runs
        // it only if the Ref still leads to a living Asker.
        platform::games().signIn(platform::whileAlive(engine::Ref<Asker>(this), [](Asker& self, GamesStatus) {
            heard.push_back(self.object().name());
        }));
    }
};

TEST_F(GamesServiceTest, AnAnswerForADestroyedAskerIsDropped) {
    Asker::heard.clear();
    // Half a second leaves time for the destroyed object to be gone before its answer is due.
    service().setResponseDelay(0.5f);
    std::vector<engine::Object*> askers;
    for (const char* name : {"Gone", "Stays"}) {
        auto object = engine::Object::create(name);
        object->addComponent<Asker>();
        // spawn takes over the object, so these pointers do not own anything, and askers[0] must
        // not be used once it has been destroyed.
        askers.push_back(&engine::spawn(std::move(object)));
    }
    // Both ask before either is destroyed, so two answers are pending and only one may be heard.
    for (engine::Object* o : askers) o->getComponent<Asker>()->ask();
    engine::destroy(*askers[0]);  // gone at the end of the next frame, before the answer
    realSeconds(1.f);
    EXPECT_EQ(Asker::heard, std::vector<std::string>{"Stays"});
}

}  // namespace
