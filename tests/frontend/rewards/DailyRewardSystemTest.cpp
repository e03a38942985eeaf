// The login calendar in the lobby, with the device clock moved by the harness: the first run,
// the days' countdowns and readiness, claims with and without a video, the cycle's restart after an
// absence, and the older daily bonus on a scene of its own.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/App.h"
#include "engine/media/AudioSystem.h"
#include "engine/ui/Button.h"
#include "frontend/LobbyHarness.h"
#include "frontend/rewards/DailyRewardSystem.h"
#include "frontend/rewards/dailyBonus.h"
#include "platform/DateText.h"
#include "platform/Platform.h"

namespace {

using lobbytest::LobbySim;
using platform::VideoShow;

// Plays the login calendar in the lobby by moving the device clock, running frames and tapping,
// then compares the screen with the stored claim flags, dates, tickets and coins. openLobby makes
// the calendar, so calendar() may be used only after it; advanceHours just moves the clock, and
// frames must follow before the countdowns catch up. Loading the Start scene again stands for a
// later visit, which is when the cycle may restart. The last test leaves the lobby out and spawns
// the older bonus alone, which shares the lastPlayed and Tickets keys.
DailyRewardSystem& calendar() { return *DailyRewardSystem::Instance; }

// Writes a moment in the form the game stores: at(0) is the clock's start, at(24) a day later.
// Fractions count, so at(24.0 + 1.0 / 3600.0) is one second past the day.
std::string at(double hoursFromStart) {
    return platform::formatDateTime(platform::addSeconds(platform::HeadlessWallClock::defaultStart(), hoursFromStart * 3600.0));
}

// A stored date `hoursFromStart` after the clock's start, to the second the test's frames allow.
::testing::AssertionResult near(const std::string& stored, double hoursFromStart) {
    const auto when = platform::parseDateTime(stored);
    const auto expected = platform::addSeconds(platform::HeadlessWallClock::defaultStart(), hoursFromStart * 3600.0);
    // `when` is tested before it is dereferenced, so an unreadable date becomes a failed check; a
    // readable one may be up to 3 s off in either direction.
    if (when && std::abs(platform::secondsBetween(expected, *when)) <= 3.0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "\"" << stored << "\" is not about " << at(hoursFromStart);
}

void advanceHours(double hours) { platform::headlessClock().advance(hours * 3600.0); }

// The lobby opened; the calendar shows 0.1 s later when a reward is due.
void openLobby(LobbySim& sim) {
    sim.open();
    sim.seconds(0.2f);
}

// The claim buttons shown, by day.
std::vector<int> claimable(LobbySim& sim) {
    std::vector<int> days;
    for (int day = 1; day <= 4; ++day)
        if (sim.shown("day" + std::to_string(day) + "Get")) days.push_back(day);
    return days;
}

TEST(DailyRewards, AFirstRunStartsTheCycleWithDayOneClaimableAndTheOthersCountingDown) {
    LobbySim sim;
    openLobby(sim);
    ASSERT_TRUE(sim.shown("DailyBonusPanel")) << "the lobby opens the calendar";
    EXPECT_TRUE(calendar().HasDailyReward());
    for (int day = 1; day <= 4; ++day) EXPECT_EQ(sim.store().getString("Day" + std::to_string(day) + "Bonus", ""), "false");
    EXPECT_EQ(sim.store().getString("lastPlayed", ""), at(0)) << "in the one text form";
    EXPECT_EQ(sim.store().getString("day2Time", ""), at(24));
    EXPECT_EQ(sim.store().getString("day3Time", ""), at(48));
    EXPECT_EQ(sim.store().getString("day4Time", ""), at(72));
    EXPECT_EQ(claimable(sim), std::vector<int>{1});
    EXPECT_TRUE(sim.shown("day1Double"));
    EXPECT_FALSE(sim.shown("done1"));
    // About 0.2 s have run, so 23 h 59 min 59.8 s are left and the fraction is dropped. Hours run
    // past 24 instead of turning into days, as 47 and 71 show.
    EXPECT_EQ(sim.text("day2TimerText"), "23:59:59");
    EXPECT_EQ(sim.text("day3TimerText"), "47:59:59");
    EXPECT_EQ(sim.text("day4TimerText"), "71:59:59");
    EXPECT_EQ(sim.text("day1RewardText"), " 1 TICKET, 1000 COINS");
    EXPECT_EQ(sim.text("day4RewardText"), " 4 TICKETS, 6000 COINS");

    ASSERT_TRUE(sim.tap("day1Get"));
    EXPECT_EQ(sim.store().getString("Day1Bonus", ""), "true");
    // Two tickets and not one, because a new player already holds one before the claim.
    EXPECT_EQ(sim.store().getInt("Tickets", 0), 2);
    EXPECT_EQ(sim.store().getInt("PlayerMoney", 0), 1000);
    EXPECT_TRUE(sim.shown("done1"));
    EXPECT_TRUE(claimable(sim).empty());
    EXPECT_FALSE(sim.shown("day1Double"));
    EXPECT_FALSE(calendar().HasDailyReward()) << "nothing more is due until day 2";
    EXPECT_EQ(sim.app().system<engine::AudioSystem>().playsOf("DailyRewardClaim").size(), 1u);
    sim.frames(60);
    EXPECT_EQ(sim.text("Text_Coins"), "1000") << "the calendar's wallet counted up";

    // The next visit the same day has nothing to offer.
    sim.load("Start");
    sim.seconds(0.2f);
    EXPECT_FALSE(sim.shown("DailyBonusPanel"));
    EXPECT_EQ(sim.store().getString("Day1Bonus", ""), "true");
}

TEST(DailyRewards, EachLaterDayBecomesClaimableWhenItsCountdownReachesZero) {
    struct Case {
        double hours;
        std::vector<int> claimable;
        const char* day2Countdown;  // null when hidden
    };
    // Day 1 is claimed beforehand and so is missing from the lists. 23.99 h leaves 0.01 h, or 36
    // s, to day 2. The 200 h case stays in the same lobby, where a long wait makes days ready and
    // does not restart the cycle.
    const Case cases[] = {
        {23.99, {}, "0:0:34"},  // 36 s left, less the frames since
        {24.0 - 1.0 / 3600.0, {2}, nullptr},  // a second later the count reads zero
        {48.0, {2, 3}, nullptr},
        {72.0, {2, 3, 4}, nullptr},
        {200.0, {2, 3, 4}, nullptr},
    };
    for (const Case& c : cases) {
        LobbySim sim;
        openLobby(sim);
        ASSERT_TRUE(sim.tap("day1Get"));
        advanceHours(c.hours);
        // Just over a second of frames lets the countdowns take in the clock's jump; that time
        // also runs off the count, which is how 36 s left come to read as 34.
        sim.seconds(1.1f);
        EXPECT_EQ(claimable(sim), c.claimable) << c.hours;
        EXPECT_EQ(sim.shown("day2Countdown"), c.day2Countdown != nullptr) << c.hours;
        if (c.day2Countdown) {
            EXPECT_EQ(sim.text("day2TimerText"), c.day2Countdown) << c.hours;
        }
        EXPECT_EQ(calendar().HasDailyReward(), !c.claimable.empty()) << c.hours;
        for (int day : c.claimable) EXPECT_TRUE(sim.shown("day" + std::to_string(day) + "Double")) << c.hours;
    }
}

TEST(DailyRewards, ACountdownOfTwentyFourHoursIsNotYetReady) {
    LobbySim sim;
    sim.store().setString("lastPlayed", at(0));
    // The whole cycle is laid down before the lobby opens, so the calendar carries on from these
    // dates instead of beginning a first run.
    for (int day = 1; day <= 4; ++day) sim.store().setString("Day" + std::to_string(day) + "Bonus", "false");
    sim.store().setString("day2Time", at(24.0 + 1.0 / 3600.0));  // a second past a day, less the first frame
    sim.store().setString("day3Time", at(48));
    sim.store().setString("day4Time", at(72));
    openLobby(sim);
    // The hours are shown as 24, not as a day and 0 h. With minutes and seconds at 0 too, a check
    // that left the day out would find zero and open day 2 a day early.
    EXPECT_EQ(sim.text("day2TimerText"), "24:0:0");
    EXPECT_FALSE(sim.shown("day2Get"));
}

TEST(DailyRewards, EachDayPaysItsTicketsAndCoinsAndAVideoPaysTwiceWithTheDoubledText) {
    struct Case {
        int day;
        bool video;
        int tickets, coins;
        const char* text;
    };
    const Case cases[] = {
        {1, false, 1, 1000, " 1 TICKET, 1000 COINS"},   {1, true, 2, 2000, " 2 TICKETS, 2000 COINS"},
        {2, false, 2, 2000, " 2 TICKETS, 2000 COINS"},  {2, true, 4, 4000, " 4 TICKETS, 4000 COINS"},
        {3, false, 3, 4000, " 3 TICKETS, 4000 COINS"},  {3, true, 6, 8000, " 6 TICKETS, 8000 COINS"},
        {4, false, 4, 6000, " 4 TICKETS, 6000 COINS"},  {4, true, 8, 12000, " 8 TICKETS, 12000 COINS"},
    };
    for (const Case& c : cases) {
        LobbySim sim;
        sim.store().setInt("Tickets", 0);
        platform::headlessAds().setVideoReady(true);
        openLobby(sim);
        // 72 h bring day 4 due as well, so any of the four days can be claimed from the same
        // state.
        advanceHours(72);
        sim.seconds(1.1f);
        const std::string n = std::to_string(c.day);
        ASSERT_TRUE(sim.tap("day" + n + (c.video ? "Double" : "Get"))) << c.day;
        sim.seconds(1.5f);  // the video plays
        EXPECT_EQ(sim.store().getInt("Tickets", 0), c.tickets) << c.day << c.video;
        EXPECT_EQ(sim.store().getInt("PlayerMoney", 0), c.coins) << c.day << c.video;
        EXPECT_EQ(sim.store().getString("Day" + n + "Bonus", ""), "true");
        EXPECT_EQ(sim.text("day" + n + "RewardText"), c.text);
        EXPECT_TRUE(sim.shown("done" + n));
        EXPECT_FALSE(sim.shown("day" + n + "Get"));
        // -1 means that no day waits on a video; it must be back there whether or not one was
        // played.
        EXPECT_EQ(calendar().doubleBonusNum, -1);
        if (c.day == 4) {
            EXPECT_EQ(sim.store().getString("Day3Bonus", ""), "false") << "days may be claimed out of order";
        }
    }
}

TEST(DailyRewards, AVideoThatDoesNotPayLeavesTheDayClaimableAndNoVideoMeansNoVideoButton) {
    const VideoShow shows[] = {{VideoShow::Outcome::ClosedEarly, true, 0.5f, false},
                               {VideoShow::Outcome::ShowFailed, true, 0.5f, false}};
    for (const VideoShow& show : shows) {
        LobbySim sim;
        platform::headlessAds().setVideoReady(true);
        openLobby(sim);
        // The outcome is set before the tap that starts the show; both outcomes must leave the
        // flag, the coins and the claim button as they were.
        platform::headlessAds().scriptShow(show);
        ASSERT_TRUE(sim.tap("day1Double"));
        EXPECT_EQ(calendar().doubleBonusNum, 1) << "its video is running";
        sim.seconds(1.f);
        EXPECT_EQ(sim.store().getString("Day1Bonus", ""), "false");
        EXPECT_EQ(sim.store().getInt("PlayerMoney", 0), 0);
        EXPECT_EQ(calendar().doubleBonusNum, -1);
        EXPECT_EQ(claimable(sim), std::vector<int>{1});
    }

    LobbySim sim;
    platform::headlessAds().setVideoFill(std::nullopt, std::nullopt);
    openLobby(sim);
    EXPECT_FALSE(sim.pressable("day1Double"));
    // Calls the handler directly, since the button cannot be pressed: without a video it must
    // refuse by itself and mark no day as waiting.
    calendar().OnClickDoubleBonus(1);
    EXPECT_EQ(calendar().doubleBonusNum, -1);
    platform::headlessAds().setVideoReady(true);
    sim.frames(2);
    EXPECT_TRUE(sim.pressable("day1Double")) << "it follows the network";
}

TEST(DailyRewards, AClaimDuringTheDaysVideoPaysOnce) {
    LobbySim sim;
    sim.store().setInt("Tickets", 0);
    platform::headlessAds().setVideoReady(true);
    platform::headlessAds().scriptShow(VideoShow{VideoShow::Outcome::Completed, true, 2.f, false});
    openLobby(sim);
    ASSERT_TRUE(sim.tap("day1Double"));
    // Claimed while the video still runs, so the plain reward is paid now and the completed video
    // adds nothing. Paying both would give 1 + 2 = 3 tickets and 3000 coins.
    ASSERT_TRUE(sim.tap("day1Get"));
    sim.seconds(3.f);
    EXPECT_EQ(sim.store().getInt("Tickets", 0), 1);
    EXPECT_EQ(sim.store().getInt("PlayerMoney", 0), 1000);
    EXPECT_EQ(sim.text("day1RewardText"), " 1 TICKET, 1000 COINS");
}

TEST(DailyRewards, AnAbsenceOfMoreThanTwoDaysOrADateThatDoesNotReadRestartsTheCycle) {
    struct Case {
        const char* name;
        double hoursAway;
        const char* badKey;  // written with an unreadable date, or none
        bool restarts;
    };
    // 47 and 49 h stand on both sides of the two-day limit. The 30 h cases are well within it, so
    // their restart comes from the unreadable date alone.
    const Case cases[] = {
        {"47 hours", 47.0, nullptr, false},
        {"49 hours", 49.0, nullptr, true},
        {"a last visit that does not read", 30.0, "lastPlayed", true},
        {"a day's time that does not read", 30.0, "day3Time", true},
    };
    for (const Case& c : cases) {
        LobbySim sim;
        openLobby(sim);
        ASSERT_TRUE(sim.tap("day1Get"));
        if (c.badKey) sim.store().setString(c.badKey, "6/1/2025 12:00:00 PM");
        advanceHours(c.hoursAway);
        sim.load("Start");
        sim.seconds(0.2f);
        EXPECT_TRUE(near(sim.store().getString("lastPlayed", ""), c.hoursAway)) << c.name;
        EXPECT_EQ(sim.store().getString("Day1Bonus", ""), c.restarts ? "false" : "true") << c.name;
        // A restart counts the dates from the new visit: 49 h away gives day 2 at 73 and day 4 at
        // 121. Otherwise the dates of the first visit stay at 24 and 72.
        EXPECT_TRUE(near(sim.store().getString("day2Time", ""), c.restarts ? c.hoursAway + 24 : 24)) << c.name;
        EXPECT_TRUE(near(sim.store().getString("day4Time", ""), c.restarts ? c.hoursAway + 72 : 72)) << c.name;
        EXPECT_TRUE(sim.shown("DailyBonusPanel")) << c.name << ": day 1 again, or day 2 by now";
        EXPECT_EQ(claimable(sim), c.restarts ? std::vector<int>{1} : (c.hoursAway > 24 ? std::vector<int>{2} : std::vector<int>{}))
            << c.name;
        EXPECT_EQ(sim.shown("done1"), !c.restarts) << c.name;
    }
}

TEST(DailyRewards, AFinishedCycleRestartsTheNextTimeTheCalendarIsMade) {
    LobbySim sim;
    openLobby(sim);
    advanceHours(72);
    sim.seconds(1.1f);
    for (const char* day : {"day1Get", "day2Get", "day3Get", "day4Get"}) ASSERT_TRUE(sim.tap(day)) << day;
    // The starting ticket plus 1 + 2 + 3 + 4 for the four days.
    EXPECT_EQ(sim.store().getInt("Tickets", 0), 1 + 10);
    EXPECT_EQ(sim.store().getString("Day4Bonus", ""), "true") << "not at the moment day 4 is claimed";
    EXPECT_FALSE(calendar().HasDailyReward());
    advanceHours(1);
    sim.load("Start");
    sim.seconds(0.2f);
    EXPECT_EQ(sim.store().getString("Day1Bonus", ""), "false");
    EXPECT_TRUE(near(sim.store().getString("day2Time", ""), 73 + 24));
    EXPECT_TRUE(sim.shown("DailyBonusPanel"));
    EXPECT_EQ(claimable(sim), std::vector<int>{1});
    for (const char* done : {"done2", "done3", "done4"}) EXPECT_FALSE(sim.shown(done)) << done;
}

TEST(DailyRewards, TheOlderBonusPaysATicketForEachWholeDaySinceTheLastVisit) {
    struct Case {
        const char* name;
        std::optional<double> lastPlayedHoursAgo;
        int tickets;
        const char* giveBonus;
    };
    const Case cases[] = {
        {"a first run pays one", std::nullopt, 1, "true"},
        {"half a day pays nothing", 12.0, 0, "false"},
        {"two and a half days pay two", 60.0, 2, "true"},
    };
    for (const Case& c : cases) {
        sim::Sim sim;
        // Moves off the clock's start first, so that the earlier visits at 88 h and 40 h still lie
        // after it.
        advanceHours(100);
        if (c.lastPlayedHoursAgo) sim.store().setString("lastPlayed", at(100 - *c.lastPlayedHoursAgo));
        sim.store().setInt("Tickets", 0);
        sim::spawnWith<dailyBonus>("DailyBonus");
        // Whole days count and the rest is dropped: 60 h are 2.5 days and pay 2, 12 h pay nothing.
        EXPECT_EQ(sim.store().getInt("Tickets", -1), c.tickets) << c.name;
        EXPECT_EQ(sim.store().getString("giveBonus", ""), c.giveBonus) << c.name;
        EXPECT_EQ(sim.store().getString("nextDate", ""), at(124)) << c.name;
        // A visit that pays moves lastPlayed to now, at 100; one that pays nothing leaves it at
        // 88. The first run has no earlier date to dereference, but it pays, so the second branch
        // is not reached.
        EXPECT_EQ(sim.store().getString("lastPlayed", ""), c.tickets > 0 ? at(100) : at(100 - *c.lastPlayedHoursAgo))
            << c.name;
        // Its count each second pays nothing more, even once the next day has come.
        advanceHours(30);
        // The clock stands at 130 h by now, past the nextDate of 124, and two seconds give the
        // count more than one turn.
        sim.seconds(2.f);
        EXPECT_EQ(sim.store().getInt("Tickets", -1), c.tickets) << c.name;
        EXPECT_EQ(sim.store().getString("giveBonus", ""), "false") << c.name;
    }
}

}  // namespace
