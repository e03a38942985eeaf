/*
 * Compares platform::now(), formatted to the second, with the headless clock's start or last set
 * time plus the real seconds run since.
 */
#include "PlatformFixture.h"
#include "engine/core/Time.h"
#include "platform/DateText.h"
#include "platform/Platform.h"

namespace {

class WallClockTest : public platformtest::PlatformFixture {};

TEST_F(WallClockTest, RunsWithUnscaledTimeFromItsStartEvenWhileTheGameIsStopped) {
    EXPECT_EQ(platform::formatDateTime(platform::now()), "2025-06-01 12:00:00");
    engine::Time::setTimeScale(0.f);
    realSeconds(90.f);
    EXPECT_EQ(platform::formatDateTime(platform::now()), "2025-06-01 12:01:30");
}

TEST_F(WallClockTest, TestsSetAndAdvanceIt) {
    auto& clock = platform::headlessClock();
    clock.set(*platform::parseDateTime("2024-02-28 23:59:00"));
    realSeconds(30.f);
    EXPECT_EQ(platform::formatDateTime(platform::now()), "2024-02-28 23:59:30");
    // From 23:59:30, 30 seconds reach midnight on 29 February, as 2024 is a leap year, and 86400
    // more reach 1 March.
    clock.advance(30 + 86400);
    EXPECT_EQ(platform::formatDateTime(platform::now()), "2024-03-01 00:00:00");
}

TEST_F(WallClockTest, ItsStartIsTheAppsStartHoweverLateTheClockIsFirstUsed) {
    realSeconds(10.f);
    EXPECT_EQ(platform::formatDateTime(platform::now()), "2025-06-01 12:00:10");
}

}  // namespace
