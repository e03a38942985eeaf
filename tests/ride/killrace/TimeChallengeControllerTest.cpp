// The kill race in the lobby: the invitation and its back-off, the start, the end of the race,
// the final standings, the prize, its videos and its countdown.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "frontend/LobbyHarness.h"
#include "platform/Platform.h"
#include "ride/killrace/RaceKit.h"
#include "ride/killrace/TimeChallengeController.h"

namespace {

using racekit::Opponent;

// The lobby with no daily reward due, the player wearing avatar 12.
class RaceLobby : public lobbytest::LobbySim {
public:
    // The seed goes to the base through options(), so it is fixed before the simulation exists.
    // The keys are written here, ahead of openLobby(), because the lobby reads them as it opens.
    explicit RaceLobby(bool videoReady = true, int seed = 7) : LobbySim(options(seed)) {
        store().setString("Day1Bonus", "true");
        store().setInt("SelfHeadIndex", 12);
        video(videoReady);
    }
    // Static because it changes the process-wide headless ads and not this lobby.
    static void video(bool ready) {
        platform::headlessAds().setVideoFill(std::nullopt, std::nullopt);
        platform::headlessAds().setVideoReady(ready);
    }
    // The extra 0.2 s lets what opens with the lobby settle before a test looks at it. Whatever
    // the opening should react to, such as a seeded race or a lost connection, must be set before
    // this call.
    void openLobby() {
        open();
        seconds(0.2f);
    }
    // Instance is dereferenced unchecked, and the tests call this after openLobby() has run.
    TimeChallengeController& race() { return *TimeChallengeController::Instance; }
    engine::KeyValueStore& keys() { return store(); }
    // Shown, and working when it is pressed.
    std::pair<bool, bool> button(const char* name) {
        // An object that is not found gives false for both, so a hidden button never reads as
        // working; a found one must carry a Button.
        engine::Object* o = find(name);
        return {o != nullptr, o && o->getComponent<engine::Button>()->interactable()};
    }
    std::string sprite(const std::string& name) {
        engine::Object* o = find(name);
        // The made-up name for a missing object matches no sprite, so a comparison fails with a
        // readable message instead of a crash.
        return o ? o->getComponent<engine::Image>()->sprite() : "(hidden)";
    }
    // The place (1-based) the "you" marker stands on, 0 for none.
    int yourPlace() {
        for (int i = 1; i <= 5; ++i)
            if (shown("resultYouLabel" + std::to_string(i))) return i;
        return 0;
    }

private:
    // Static because it runs while the base class is still to be constructed, when no member may
    // be used.
    static sim::SimOptions options(int seed) {
        sim::SimOptions o;
        o.seed = static_cast<std::uint32_t>(seed);
        return o;
    }
};

void offline() { platform::headlessSystemInfo().setReachability(platform::Reachability::None); }

// ---------------------------------------------------------------- the invitation

TEST(KillRaceLobby, TheInvitationDrawsFourDistinctOpponentsNeverThePlayersAvatarAndWritesAnUnstartedRace) {
    // The draw is random, so twelve fixed seeds give it the chance to repeat a face or to pick the
    // player's own, and a failure can be run again.
    for (int seed = 1; seed <= 12; ++seed) {
        RaceLobby lobby(true, seed);
        lobby.openLobby();
        ASSERT_TRUE(lobby.shown("TimeChallengeInvitation")) << seed;
        EXPECT_EQ(lobby.sprite("yourIcon"), "HeadSprite12");
        std::set<std::string> faces;
        for (int i = 1; i <= 4; ++i) faces.insert(lobby.sprite("fakePlayersIcon" + std::to_string(i)));
        // A set drops duplicates, so four entries prove four different faces.
        EXPECT_EQ(faces.size(), 4u) << seed;
        EXPECT_FALSE(faces.contains("HeadSprite12")) << seed;
        EXPECT_FALSE(faces.contains("Unknown")) << seed;

        const std::string now = racekit::at(0);
        EXPECT_EQ(lobby.keys().getString("TimeRace_Finish_Time", "missing"), "");
        // The default differs from the expected 0, so a key that was never written cannot pass.
        EXPECT_EQ(lobby.keys().getInt("TimeRace_Kills", -1), 0);
        EXPECT_EQ(lobby.keys().getString("TimeRace_LastUpdateTime", ""), now);
        // In draw order, as the icons show them.
        std::string expected;
        for (int i = 1; i <= 4; ++i) {
            const std::string face = lobby.sprite("fakePlayersIcon" + std::to_string(i));
            // Sprite names count from 1 and stored avatars from 0: a face shown as HeadSprite5
            // must be stored as 4.
            const int index = std::stoi(face.substr(std::string("HeadSprite").size())) - 1;
            if (i > 1) expected += ',';
            expected += std::to_string(index);
            // Each opponent is a triple of avatar, kills and time, so a new one reads like "4,0,"
            // and then the moment of the invitation; a comma also joins the triples.
            expected += ",0,";
            expected += now;
        }
        EXPECT_EQ(lobby.keys().getString("TimeRace_FakePlayers_Data", ""), expected) << seed;
        EXPECT_FALSE(lobby.race().IsInTimeRace()) << "not running until accepted";
    }
}

TEST(KillRaceLobby, StartingRunsThirtyMinutesFromNowAndOpensTheLevelPanelOnlineOnly) {
    RaceLobby lobby;
    lobby.openLobby();
    EXPECT_EQ(lobby.button("startRaceBtn"), std::make_pair(true, true));
    offline();
    lobby.frames(1);
    EXPECT_EQ(lobby.button("startRaceBtn"), std::make_pair(true, false)) << "followed every frame";
    // Called directly, past the disabled button, to show that the method checks the connection
    // itself.
    lobby.race().StartTimeRace();
    EXPECT_EQ(lobby.keys().getString("TimeRace_Finish_Time", "missing"), "") << "no start offline";

    platform::headlessSystemInfo().setReachability(platform::Reachability::Wifi);
    // The button takes up the new connection during a frame, so the tap would come too early
    // without this one.
    lobby.frames(1);
    ASSERT_TRUE(lobby.tap("startRaceBtn"));
    EXPECT_EQ(lobby.keys().getString("TimeRace_Finish_Time", ""), racekit::at(30 * 60));
    EXPECT_FALSE(lobby.shown("TimeChallengeInvitation"));
    EXPECT_TRUE(lobby.shown("MapLevelScr"));
    EXPECT_TRUE(lobby.race().IsInTimeRace());
}

TEST(KillRaceLobby, OfflineThereIsNoInvitation) {
    RaceLobby lobby;
    // The connection is cut before the lobby opens, since that is when the invitation is decided.
    offline();
    lobby.openLobby();
    EXPECT_FALSE(lobby.shown("TimeChallengeInvitation"));
    // No opponents were drawn either: a race that was not offered leaves no keys behind.
    EXPECT_FALSE(lobby.keys().hasKey("TimeRace_FakePlayers_Data"));
}

TEST(KillRaceLobby, ARefusalForgetsTheRaceAndBacksOffTheInvitationToEveryThirdOpeningAndThreeEndItForTheRun) {
    RaceLobby lobby;
    lobby.openLobby();
    ASSERT_TRUE(lobby.tap("closeInvitationBtn"));
    EXPECT_FALSE(lobby.shown("TimeChallengeInvitation"));
    // All four of the race's keys must be gone; one left over would make this false.
    EXPECT_TRUE(racekit::raceGone(lobby.keys()));
    EXPECT_EQ(TimeChallengeController::refuseTimes, 1);

    // Each call is one opening of the lobby.
    std::vector<bool> shownAt;
    // After one refusal two openings pass in silence and the third invites. The pattern then
    // repeats although that invitation was neither taken nor refused, so showing it restarts the
    // wait.
    for (int opening = 0; opening < 6; ++opening) shownAt.push_back(lobby.race().OpenTimeRaceInvitation());
    EXPECT_EQ(shownAt, (std::vector<bool>{false, false, true, false, false, true}));

    lobby.race().CloseTimeRaceInvitation(false);
    // Opens the lobby until an invitation is really up, so the next refusal answers one that was
    // shown. The loop ends because two refusals still leave the invitation coming back; after a
    // third it would run forever.
    while (!lobby.race().OpenTimeRaceInvitation()) {}
    lobby.race().CloseTimeRaceInvitation(false);
    EXPECT_EQ(TimeChallengeController::refuseTimes, 3);
    // Ten openings are more than three rounds of the usual wait, so an invitation that was merely
    // delayed would appear here.
    for (int opening = 0; opening < 10; ++opening) EXPECT_FALSE(lobby.race().OpenTimeRaceInvitation()) << opening;
    EXPECT_TRUE(racekit::raceGone(lobby.keys()));
}

TEST(KillRaceLobby, AStartedRaceClearsTheRefusalsAndARunningOneIsNeverInvitedTo) {
    RaceLobby lobby;
    lobby.openLobby();
    // Puts the back-off in place first, so that the start below has counts to clear.
    lobby.race().CloseTimeRaceInvitation(false);
    lobby.race().OpenTimeRaceInvitation();
    lobby.race().OpenTimeRaceInvitation();
    ASSERT_TRUE(lobby.race().OpenTimeRaceInvitation());
    lobby.race().StartTimeRace();
    // Both counts go back to zero, so a later invitation does not inherit the earlier refusal.
    EXPECT_EQ(TimeChallengeController::refuseTimes, 0);
    EXPECT_EQ(TimeChallengeController::waitCountSinceLastRefuse, 0);
    // The counts are zero by now, so it is the running race that holds the invitation back.
    EXPECT_FALSE(lobby.race().OpenTimeRaceInvitation());
}

// ---------------------------------------------------------------- the end of the race

// Stored times are whole seconds: a clock a millisecond past one leaves 0.999 s to a finish a
// second later.
void clockAt(int millisecond) {
    // makeLocalTime returns an optional, dereferenced because this fixed date is valid. Apart from
    // the milliseconds the clock lands on the same second each time.
    platform::headlessClock().set(*platform::makeLocalTime(2025, 6, 1, 12, 10, 0, millisecond));
}

TEST(KillRaceLobby, TheResultShowsOnceLessThanAWholeSecondIsLeftAndOnlyOnline) {
    struct Case {
        const char* name;
        int millisecond;  // of the clock, a finish one second on
        bool online;
        bool result;
    };
    // The finish is stored as second 1. With the clock at 0 ms a whole second is left and the race
    // goes on; at 1 ms 0.999 s is left, which counts as no whole second, so the result is due.
    const Case cases[] = {
        {"a second left", 0, true, false},
        {"just under a second left", 1, true, true},
        {"just under a second left, offline", 1, false, false},
    };
    for (const Case& c : cases) {
        RaceLobby lobby;
        // With the refusals at their maximum the opening shows no invitation, so the race keys
        // checked below are the seeded ones alone.
        TimeChallengeController::refuseTimes = TimeChallengeController::maxRefuseTimes;
        lobby.openLobby();
        // The clock is set to a whole second before seeding, because the stored text drops
        // fractions, and is moved within that second afterwards.
        clockAt(0);
        // The opponents' times equal the finish, so no time is left in which they could gain
        // kills.
        racekit::seed(lobby.keys(), 1.0, racekit::still({50, 40, 30, 20}, 1.0), 45);
        clockAt(c.millisecond);
        if (!c.online) offline();
        EXPECT_EQ(lobby.race().CheckTimeRaceResult(), c.result) << c.name;
        EXPECT_EQ(lobby.shown("timeRaceResult"), c.result) << c.name;
        EXPECT_EQ(racekit::raceGone(lobby.keys()), c.result) << c.name;
        // Not simply the opposite of the check above: a race with some of its keys removed is
        // neither gone nor kept, and would fail one of the two.
        EXPECT_EQ(racekit::raceKept(lobby.keys()), !c.result) << c.name << ": a race that waits keeps its keys";
    }
    RaceLobby lobby;
    racekit::seed(lobby.keys(), -3600.0, racekit::still({50, 40, 30, 20}, -3600.0), 45);
    // The same wait is now tried through the lobby's own opening instead of a direct call.
    offline();
    lobby.openLobby();
    EXPECT_FALSE(lobby.shown("timeRaceResult")) << "offline the ended race waits";
    EXPECT_TRUE(racekit::raceKept(lobby.keys()));
    platform::headlessSystemInfo().setReachability(platform::Reachability::Wifi);
    // The race ended an hour ago and its result was held back, so one check after the connection
    // returns is enough to show it.
    EXPECT_TRUE(lobby.race().CheckTimeRaceResult());
    EXPECT_TRUE(lobby.shown("timeRaceResult"));
    EXPECT_TRUE(racekit::raceGone(lobby.keys()));
}

TEST(KillRaceLobby, ARaceThatDoesNotReadBackIsForgottenAndShowsNothing) {
    const char* const broken[] = {
        "0,50,2025-06-01 11:00:00,1,40",                      // not whole triples
        "0,fifty,2025-06-01 11:00:00",                        // a count that is no number
        "x,50,2025-06-01 11:00:00",                           // an avatar that is no number
        "0,50,yesterday",                                     // a date that does not parse
        "",                                                   // no opponents
    };
    for (const char* opponents : broken) {
        RaceLobby lobby;
        // The finish lies a minute in the past, so the opening tries to read the race; the empty
        // opponent list is then replaced by the broken text.
        racekit::seed(lobby.keys(), -60.0, {}, 45);
        lobby.keys().setString("TimeRace_FakePlayers_Data", opponents);
        lobby.openLobby();
        EXPECT_FALSE(lobby.shown("timeRaceResult")) << opponents;
        EXPECT_TRUE(racekit::raceGone(lobby.keys())) << opponents;
        // Dropping an unreadable race counts as no refusal, so the very first call invites without
        // any back-off.
        EXPECT_TRUE(lobby.race().OpenTimeRaceInvitation()) << "the lobby may invite again";
    }
    RaceLobby lobby;
    racekit::seed(lobby.keys(), -60.0, racekit::still({50, 40, 30, 20}, -60.0), 45);
    // Here the opponents are sound and the finish has another date layout, so a bad finish alone
    // is enough to drop the race.
    lobby.keys().setString("TimeRace_Finish_Time", "01/06/2025 11:00");
    lobby.openLobby();
    EXPECT_FALSE(lobby.shown("timeRaceResult"));
    EXPECT_TRUE(racekit::raceGone(lobby.keys()));
}

// ---------------------------------------------------------------- the final standings

TEST(KillRaceLobby, ARaceWithoutRidesGrowsEveryOpponentByNinetyToOneHundredEightyAndTheFourthBecomesNinetyNine) {
    for (int seed = 1; seed <= 8; ++seed) {
        // Accepted a moment after the invitation, 30 minutes and a few seconds ago.
        const auto grown = [seed](int kills, std::vector<int> start) {
            // Each call plays one ended race in a lobby of its own and returns the player's place,
            // so the cases share no standings.
            RaceLobby lobby(false, seed);
            std::vector<Opponent> opponents;
            // The finish is one second ago, so 1804 seconds lie between an opponent's time and the
            // end: the full thirty minutes and a little more.
            for (std::size_t i = 0; i < start.size(); ++i) opponents.push_back({static_cast<int>(i), start[i], -1805.0});
            racekit::seed(lobby.keys(), -1.0, opponents, kills);
            lobby.openLobby();
            return lobby.yourPlace();
        };
        // Even the smallest gain of 90 passes 89, so all four opponents stand above the player.
        EXPECT_EQ(grown(89, {0, 0, 0, 0}), 5) << "every opponent gains at least 90, seed " << seed;
        // The largest gain of 180 stays below 181, so the player leads whatever was drawn.
        EXPECT_EQ(grown(181, {0, 0, 0, 0}), 1) << "and at most 180, seed " << seed;
        // Three far ahead: whoever is fourth after the growth ends on exactly 99, above an equal player.
        EXPECT_EQ(grown(99, {1000, 1000, 1000, 0}), 5) << seed;
        // One kill above the fourth opponent's 99 wins fourth place, while the three with a
        // thousand stay ahead; with 99 the tie goes to the opponent.
        EXPECT_EQ(grown(100, {1000, 1000, 1000, 0}), 4) << seed;
        EXPECT_EQ(grown(98, {1000, 1000, 1000, 500}), 5) << "the fourth is lowered to 99 too, seed " << seed;
    }
}

TEST(KillRaceLobby, EachPlaceWinsItsPrizeWithItsTextAndButtons) {
    struct Case {
        int kills;  // against 50, 40, 30 and 20, nothing growing
        bool video;
        // The prize level runs from 2 for the first place down to 0 for the third; -1 is a fourth
        // place that a video can still save, and -2 wins nothing.
        int place, level;
        const char* text;
        std::pair<bool, bool> get, soClose, upgrade, close;  // shown, works
    };
    const char* const win = "Congratulations! You did very well in Kill Race and you can get your prize now!";
    const char* const close = "You are so close to get prize,\nbut you can save your race by watching video.";
    const char* const lost = "Sorry! you can not get prize this time,\nbut you can join a new race soon!";
    const std::pair<bool, bool> hidden{false, false}, works{true, true}, idle{true, false};
    // 30 kills tie with an opponent and come out below, in fourth place, while 31 is third. A
    // fourth place is savable just when a video is ready. The upgrade button works for the second
    // place with a video, but not for the first, which has nothing above it.
    const Case cases[] = {
        {51, true, 1, 2, win, works, hidden, idle, hidden},
        {45, true, 2, 1, win, works, hidden, works, hidden},
        {45, false, 2, 1, win, works, hidden, idle, hidden},
        {30, true, 4, -1, close, idle, works, hidden, works},
        {31, false, 3, 0, win, works, hidden, idle, hidden},
        {25, false, 4, -2, lost, hidden, hidden, hidden, works},
        {0, true, 5, -2, lost, hidden, hidden, hidden, works},
    };
    for (const Case& c : cases) {
        RaceLobby lobby(c.video);
        // Opponent times equal to the finish keep the scores at 50, 40, 30 and 20, so each place
        // follows from the player's kills alone.
        racekit::seed(lobby.keys(), -3600.0, racekit::still({50, 40, 30, 20}, -3600.0), c.kills);
        lobby.openLobby();
        const std::string name = std::to_string(c.kills) + (c.video ? " with a video" : "");
        ASSERT_TRUE(lobby.shown("timeRaceResult")) << name;
        EXPECT_EQ(lobby.yourPlace(), c.place) << name;
        EXPECT_EQ(lobby.race().currPrizeLevel, c.level) << name;
        EXPECT_EQ(lobby.text("raceResultText"), c.text) << name;
        EXPECT_EQ(lobby.button("getPrizeBtn"), c.get) << name;
        EXPECT_EQ(lobby.button("soCloseBtn"), c.soClose) << name;
        EXPECT_EQ(lobby.button("upgradePrizeBtn"), c.upgrade) << name;
        EXPECT_EQ(lobby.button("closeResultBtn"), c.close) << name;
        // The places show the standings' avatars, the player's own at its place.
        EXPECT_EQ(lobby.sprite("resultPlayersHead" + std::to_string(c.place)), "HeadSprite12") << name;
        // The opponent with 50 kills has avatar 0, shown as HeadSprite1. It leads the table unless
        // the player is first, which pushes it to second.
        EXPECT_EQ(lobby.sprite(c.place == 1 ? "resultPlayersHead2" : "resultPlayersHead1"), "HeadSprite1") << name;
    }
}

TEST(KillRaceLobby, FewerOpponentsHideThePlacesLeftOverAndAnAvatarOutsideTheSetShowsThePlaceholder) {
    RaceLobby lobby;
    // Avatars 99 and -4 lie beyond either end of the set, so both bounds are tried.
    racekit::seed(lobby.keys(), -60.0, {{99, 50, -60.0}, {-4, 40, -60.0}}, 10);
    lobby.openLobby();
    ASSERT_TRUE(lobby.shown("timeRaceResult"));
    EXPECT_EQ(lobby.yourPlace(), 3);
    EXPECT_EQ(lobby.sprite("resultPlayersHead1"), "Unknown");
    EXPECT_EQ(lobby.sprite("resultPlayersHead2"), "Unknown");
    EXPECT_EQ(lobby.sprite("resultPlayersHead4"), "(hidden)");
    EXPECT_EQ(lobby.sprite("resultPlayersHead5"), "(hidden)");
    // Prizes go by place and not by the number beaten: last of three is still third and wins level
    // 0.
    EXPECT_EQ(lobby.race().currPrizeLevel, 0);
}

// ---------------------------------------------------------------- videos and the prize

TEST(KillRaceLobby, AVideoSavesAFourthPlaceAndThreeMoreRaiseItToTheFirstPrize) {
    RaceLobby lobby;
    // 25 kills stand above the 20 and below the other three, which makes the fourth place that a
    // video can save.
    racekit::seed(lobby.keys(), -60.0, racekit::still({50, 40, 30, 20}, -60.0), 25);
    platform::headlessAds().setVideoFill(std::nullopt, 0.f);
    lobby.openLobby();
    ASSERT_EQ(lobby.race().currPrizeLevel, -1);
    // The outcome is scripted before the tap that starts the video. The later videos pay out, so
    // this one covers a single show.
    platform::headlessAds().scriptShow({platform::VideoShow::Outcome::ClosedEarly, true, 0.5f, false});
    ASSERT_TRUE(lobby.tap("soCloseBtn"));
    lobby.realSeconds(1.f);
    EXPECT_EQ(lobby.race().currPrizeLevel, -1) << "a video closed early saves nothing";

    // Waits a moment before the tap, then long enough for the video to finish and pay. A fatal
    // assertion in here leaves the lambda and not the test, so the level checks after each call
    // still run.
    const auto watch = [&lobby](const char* button) {
        lobby.realSeconds(0.2f);
        ASSERT_TRUE(lobby.tap(button));
        lobby.realSeconds(1.5f);
    };
    watch("soCloseBtn");
    EXPECT_EQ(lobby.race().currPrizeLevel, 0);
    EXPECT_EQ(lobby.text("raceResultText"),
              "You are so close to get prize,\nbut you can save your race by watching video.") << "the text stays";
    // Each further video adds one level, from 0 to 1 and then to 2.
    for (const int level : {1, 2}) {
        watch("upgradePrizeBtn");
        EXPECT_EQ(lobby.race().currPrizeLevel, level);
    }
    EXPECT_EQ(lobby.button("upgradePrizeBtn"), std::make_pair(true, false)) << "nothing above the first prize";
    ASSERT_TRUE(lobby.tap("getPrizeBtn"));
    // The prize follows the raised level and not the place: a fourth place saved and raised to
    // level 2 takes the first prize.
    EXPECT_EQ(lobby.keys().getString("TimeRacePrize", ""), "missilePurchased");
}

TEST(KillRaceLobby, TakingThePrizeKeepsItForThirtyMinutesAndCountsItDownWithoutLeadingZeros) {
    struct Case {
        int kills;
        const char* prize;
    };
    // Against 50, 40, 30 and 20 these kills make first, second and third place, one for each
    // prize.
    for (const Case& c : {Case{51, "missilePurchased"}, Case{45, "sniperRifflePurchased"}, Case{35, "hybridGunPurchased"}}) {
        RaceLobby lobby;
        racekit::seed(lobby.keys(), -60.0, racekit::still({50, 40, 30, 20}, -60.0), c.kills);
        lobby.openLobby();
        // The clock is put on a whole second before the prize is taken, so the finish thirty
        // minutes later loses no fraction and the countdown starts at a full 30 minutes.
        clockAt(0);
        ASSERT_TRUE(lobby.tap("getPrizeBtn")) << c.prize;
        lobby.frames(1);
        EXPECT_EQ(lobby.keys().getString("TimeRacePrize", ""), c.prize);
        EXPECT_EQ(lobby.keys().getString("TimeRacePrizeFinishTime", ""), racekit::at(30 * 60));
        EXPECT_FALSE(lobby.shown("resultPanel"));
        EXPECT_TRUE(lobby.shown("prizePanel"));
        const std::string big = std::string("bigPrize_") + c.prize;
        EXPECT_TRUE(lobby.shown(big)) << c.prize;
        int bigShown = 0;
        for (const char* gun : {"missilePurchased", "sniperRifflePurchased", "hybridGunPurchased"})
            bigShown += lobby.shown(std::string("bigPrize_") + gun);
        // Exactly one picture may show, so a wrong one left visible beside the right one fails
        // here.
        EXPECT_EQ(bigShown, 1);
        EXPECT_EQ(lobby.button("closeResultBtn"), std::make_pair(true, true));
        const std::string time = std::string("bigPrizesTimeTxt_") + c.prize;
        EXPECT_EQ(lobby.text(time), "30:0");
        platform::headlessClock().advance(54.0);
        lobby.realSeconds(1.f);
        // 54 s of clock and one real second make 55 s, leaving 1745 s, or 29 minutes and 5
        // seconds, written without padding. The real second also gives the countdown time to
        // refresh its text.
        EXPECT_EQ(lobby.text(time), "29:5");
        ASSERT_TRUE(lobby.tap("closeResultBtn"));
        EXPECT_FALSE(lobby.shown("timeRaceResult"));
        // Closing the result must also stop the countdown, or it would go on updating a panel that
        // is no longer shown.
        EXPECT_FALSE(lobby.race().isRunningRoutine(KillRaceResult::kCountdownRoutine));
    }
}

TEST(KillRaceLobby, TheControllerMarksTheFinishedFlagOnceAndTheFlagReadsBack) {
    {
        RaceLobby lobby;
        lobby.keys().setInt("HaveFinishedTimeRace", 3);
        lobby.openLobby();
        // A value already stored survives the opening, so the controller writes the flag just when
        // it is absent.
        EXPECT_EQ(lobby.keys().getInt("HaveFinishedTimeRace", -1), 3);
        EXPECT_TRUE(lobby.race().HaveFinishedTimeRace());
    }
    RaceLobby fresh;
    fresh.openLobby();
    // A lobby without the key gets 0, which reads as not finished; the default of -1 shows that
    // the key was really written.
    EXPECT_EQ(fresh.keys().getInt("HaveFinishedTimeRace", -1), 0);
    EXPECT_FALSE(fresh.race().HaveFinishedTimeRace());
}

}  // namespace
