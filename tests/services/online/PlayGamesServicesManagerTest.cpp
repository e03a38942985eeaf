// The games service in the lobby: when it signs in, the one read and the one write of a start, the
// player's name, and answers that come after the manager is gone.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "framework/save/ArchiveData.h"
#include "framework/startup/GameConfig.h"
#include "platform/Platform.h"
#include "services/online/PlayGamesServicesManager.h"
#include "support/CountingGamesService.h"
#include "support/Sim.h"
#include "tests/framework/save/CloudRecordKit.h"

namespace {
using sim::CountingGamesService;

// A run whose games service is counted; the lobby is loaded by open().
class OnlineSim : public sim::Sim {
public:
    // Installed while the fixture is being built, before any scene loads, so that the manager's
    // very first request is already counted.
    CountingGamesService& games = CountingGamesService::install();

    // Puts `text` in the cloud slot as another device would have.
    void seedCloud(const std::string& text) {
        games.configure({true, false, ""});
        // The slot can be written only by a signed-in player, so the seeding signs in for itself
        // and waits a frame for each answer.
        games.signIn(nullptr);
        frames(1);
        games.commitSnapshot({"Autosaved", "Autosaved"}, text, "elsewhere", nullptr);
        frames(1);
        // Signed out again, so that the manager has to sign in by itself. Clearing the commit
        // count leaves only the manager's own writes in it.
        games.signOut();
        games.commits = 0;
    }
    // Goes straight to the lobby without the splash, so the persistent root and its flag are
    // absent and the manager may sign in.
    void open() {
        load("Start");
        frames(1);
    }
    // Valid only once a scene holding the manager has loaded, and no longer after the manager is
    // destroyed.
    PlayGamesServicesManager& manager() { return *PlayGamesServicesManager::Instance; }
};

TEST(PlayGamesServices, SignsInAtStartOnlyWhereItMay) {
    struct Case {
        const char* what;
        std::function<void(OnlineSim&)> device;
        bool boot;  // from the splash, whose persistent root forbids the sign-in in test runs
        int signIns;
    };
    const Case cases[] = {
        {"a lobby without the root's flag", [](OnlineSim&) {}, false, 1},
        {"the root's flag", [](OnlineSim&) {}, true, 0},
        {"no games service", [](OnlineSim& s) { s.games.setSupported(false); }, false, 0},
        {"no network", [](OnlineSim&) { platform::headlessSystemInfo().setReachability(platform::Reachability::None); },
         false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OnlineSim sim;
        // The device must be set up before the scene loads, because the manager decides about
        // signing in as it starts.
        c.device(sim);
        if (c.boot) {
            sim.load("Splash");
            ASSERT_TRUE(sim.runUntil([&] { return sim.scene() == "Start"; }));
        } else {
            sim.open();
        }
        sim.seconds(1.f);
        EXPECT_EQ(sim.games.signInRequests(), c.signIns);
        EXPECT_EQ(sim.manager().Authenticated(), c.signIns == 1);
        // Both calls are made in every case: signed in they reach the service, and without a
        // sign-in they must return without a screen, a snapshot or a stored name.
        sim.manager().ShowNativeLeaderboardUI();
        sim.manager().ReportTotalKills(4);
        sim.frames(1);
        if (c.signIns == 0) {
            EXPECT_TRUE(sim.games.leaderboardScreens().empty());
            EXPECT_EQ(sim.games.opens, 0);
            EXPECT_FALSE(sim.store().hasKey("SelfName"));
            continue;
        }
        // The start reads and writes a snapshot, so the sign-in has to ask for saved games.
        EXPECT_TRUE(sim.games.config().savedGames);
        EXPECT_EQ(sim.games.leaderboardScreens(), std::vector<std::string>{GameConfig::killLeaderboardId});
        EXPECT_TRUE(sim.logged("OnReportKillsFinished : true"));
    }
}

TEST(PlayGamesServices, ASecondSignInWhileOneRunsOrAfterItIsRefusedWithAWarning) {
    OnlineSim sim;
    // The delayed answer keeps the first sign-in running, so the next call arrives in the middle
    // of it.
    sim.games.setResponseDelay(1.f);
    sim.open();
    ASSERT_TRUE(sim.manager().Authenticating());
    sim.manager().Authenticate(nullptr, true);
    EXPECT_TRUE(sim.logged("Ignoring repeated call to Authenticate()."));
    ASSERT_TRUE(sim.runUntil([&] { return sim.manager().Authenticated(); }));
    EXPECT_FALSE(sim.manager().Authenticating());
    // The first refusal logged the same words. Without clearing the log the check below would pass
    // on that old line.
    engine::Log::clear();
    sim.manager().Authenticate(nullptr, false);
    EXPECT_TRUE(sim.logged("Ignoring repeated call to Authenticate()."));
    // Waits well past the one-second delay, so a request made by either refused call would show up
    // in the count.
    sim.seconds(3.f);
    EXPECT_EQ(sim.games.signInRequests(), 1);
}

TEST(PlayGamesServices, AStartReadsTheSnapshotOnceAndWritesItAtMostOnce) {
    struct Case {
        const char* what;
        std::optional<std::string> cloud;
        int commits;
        int moneyAfter;
    };
    // The device is at version 1 by the time it compares, as storing the account's name counts as
    // a change. A cloud version of 0 is therefore overwritten, 1 is left alone, and a higher one
    // is loaded, bringing its 4321 coins. A record with text where the cash should be is neither
    // loaded nor overwritten.
    const Case cases[] = {
        {"a slot never written", std::nullopt, 1, 10},
        {"a record older than this device", recordtest::recordText(recordtest::newerRecord(), {{"SavedDataVersion", "0"}}),
         1, 10},
        {"a record as new as this device", recordtest::recordText(recordtest::newerRecord(), {{"SavedDataVersion", "1"}}),
         0, 10},
        {"a newer record", recordtest::recordText(recordtest::newerRecord()), 0, 4321},
        {"a record that fails its checks", recordtest::recordText(recordtest::newerRecord(), {{"Cash", "\"lots\""}}), 0, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OnlineSim sim;
        if (c.cloud) sim.seedCloud(*c.cloud);
        // An amount that differs from the record's 4321 shows which side won.
        sim.store().setInt("PlayerMoney", 10);
        sim.open();
        sim.seconds(10.f);
        EXPECT_EQ(sim.store().getString("SelfName"), "Player");  // the account's name
        EXPECT_EQ(sim.games.reads, 1);
        EXPECT_EQ(sim.games.commits, c.commits);
        EXPECT_EQ(sim.store().getInt("PlayerMoney"), c.moneyAfter);
        // The key marks a completed upload, so it must be missing whenever the start only read.
        EXPECT_EQ(sim.store().hasKey("SavedPlayerData"), c.commits == 1);
        if (c.commits == 1) {
            EXPECT_TRUE(sim.logged("Game Saved Game at 2025-06-01 12:00:0"));
            // The account's name came first and counted: the upload carries version 1.
            EXPECT_EQ(sim.games.snapshotData("Autosaved").value_or("").rfind("{\"SavedDataVersion\":1, ", 0), 0u)
                << sim.games.snapshotData("Autosaved").value_or("nothing");
        } else if (c.cloud) {
            // When nothing was written the slot must still hold the seeded text unchanged, and
            // that includes the broken record.
            EXPECT_EQ(sim.games.snapshotData("Autosaved"), c.cloud);
        }
    }
}

TEST(PlayGamesServices, SavedPlayerDataIsWrittenOnlyAfterASnapshotWrite) {
    struct Case {
        const char* what;
        std::function<void(OnlineSim&)> fault;
        // Two opens are expected in both cases, one for the read and one for the write. Only the
        // failing write gets as far as a commit.
        int opens, commits;
        const char* logged;
    };
    const Case cases[] = {
        {"the write fails", [](OnlineSim& s) { s.games.commitAnswer = platform::GamesStatus::InternalError; }, 2, 1,
         "snapshot not written: InternalError"},
        // The read cannot open the slot, so the record is written instead; that open fails too.
        {"the service goes down after the sign-in", [](OnlineSim& s) { s.games.setOutage(true); }, 2, 0,
         "snapshot not opened for writing: ServiceUnavailable"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OnlineSim sim;
        sim.open();
        // The fault comes in after the sign-in, as an earlier one could stop the manager before it
        // reached the snapshot at all.
        ASSERT_TRUE(sim.runUntil([&] { return sim.manager().Authenticated(); }));
        c.fault(sim);
        sim.seconds(5.f);
        EXPECT_EQ(sim.games.opens, c.opens);
        EXPECT_EQ(sim.games.commits, c.commits);
        EXPECT_TRUE(sim.logged(c.logged));
        // A failed upload must leave no key behind, or the device would look as if its record had
        // reached the cloud.
        EXPECT_FALSE(sim.store().hasKey("SavedPlayerData"));
        EXPECT_FALSE(sim.games.snapshotData("Autosaved"));
    }
}

TEST(PlayGamesServices, UpdateDisplayNameStoresANameOfThreeToTwentyFourCharacters) {
    OnlineSim sim;
    sim.open();
    // Bytes and characters differ here, so a length counted in bytes would show: two of these are
    // four bytes and would wrongly pass as long enough.
    const std::string e = "\xC3\xA9";  // one character, two bytes
    std::string e24;
    for (int i = 0; i < 24; ++i) e24 += e;
    const std::string e25 = e24 + e;
    struct Case {
        std::string given, stored;
    };
    // An empty name falls back to \"Player\". A name under three characters gets three spaces
    // added whatever its length, so \"a\" ends with four characters and \"ab\" with five. A longer
    // one is cut after 24 characters: 25 accented letters, 50 bytes, become 24 letters, 48 bytes,
    // with none split in half.
    const Case cases[] = {
        {"", "Player"},
        {"a", "a   "},
        {"ab", "ab   "},
        {e + e, e + e + "   "},
        {"abc", "abc"},
        {std::string(24, 'x'), std::string(24, 'x')},
        {std::string(30, 'y'), std::string(24, 'y')},
        {e25, e24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given);
        const int version = ArchiveData::GetInstance().GetLocalSavedVersion();
        sim.manager().UpdateDisplayName(c.given, true);
        EXPECT_EQ(sim.store().getString("SelfName"), c.stored);
        // Each call raises the version by exactly one, whether the name was padded, cut or
        // replaced.
        EXPECT_EQ(ArchiveData::GetInstance().GetLocalSavedVersion(), version + 1);
    }
}

TEST(PlayGamesServices, AnswersThatComeAfterTheManagerIsGoneDoNothing) {
    struct Case {
        const char* what;
        bool waitForSignIn;  // gone once signed in, before the snapshot arrives; else before the sign-in
    };
    for (const Case& c : {Case{"gone before the sign-in answers", false}, Case{"gone before the snapshot arrives", true}}) {
        SCOPED_TRACE(c.what);
        OnlineSim sim;
        sim.seedCloud(recordtest::recordText(recordtest::newerRecord()));
        // The delay opens a gap between each request and its answer in which the manager can be
        // removed.
        sim.games.setResponseDelay(0.5f);
        sim.open();
        if (c.waitForSignIn) {
            // The first open is requested only after the sign-in has succeeded, so at this moment
            // the snapshot is still on its way.
            ASSERT_TRUE(sim.runUntil([&] { return sim.games.opens == 1; }));
        }
        engine::destroy(*sim.find("PlayGamesServicesManager"));
        // Outlasts both delays, so a late answer has had its chance to reach the destroyed
        // manager.
        sim.seconds(5.f);
        EXPECT_FALSE(PlayGamesServicesManager::Instance);
        EXPECT_EQ(sim.games.reads, 0);
        EXPECT_EQ(sim.games.commits, 0);
        // The seeded record carries money, so a missing key proves that it was not applied.
        EXPECT_FALSE(sim.store().hasKey("PlayerMoney"));
        // The name is stored as soon as the sign-in answers, before the snapshot arrives, so only
        // the second case has it.
        EXPECT_EQ(sim.store().hasKey("SelfName"), c.waitForSignIn);
    }
}

}  // namespace
