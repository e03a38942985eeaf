/*
 * Checks the fixed-width "2025-03-04 05:06:07" text form, calendar arithmetic on LocalTime and the
 * splitting of a TimeSpan into components. Expected times are built with at(), and no App or
 * shared state is involved, so the tests can run in any order.
 */
#include <gtest/gtest.h>

#include "platform/DateText.h"
#include "platform/DateTime.h"

namespace {
using platform::formatDateTime;
using platform::LocalTime;
using platform::makeLocalTime;
using platform::parseDateTime;
using platform::addDays;
using platform::addMinutes;
using platform::addSeconds;
using platform::secondsBetween;

// makeLocalTime gives no value for a date that does not exist, such as 2024-02-30, and value()
// then throws, so pass only real dates here.
LocalTime at(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) { return makeLocalTime(y, mo, d, h, mi, s).value(); }

TEST(DateText, ValidTextsRoundTripExactly) {
    // 2000-02-29 exists because 2000 is divisible by 400, while 1900-02-29 is refused below. Years
    // 1 and 9999 are the outermost ones tried.
    for (const char* text : {"2024-02-29 23:59:59", "2000-02-29 00:00:00", "1999-12-31 23:59:59", "0001-01-01 00:00:00",
                             "9999-12-31 23:59:59", "2025-06-01 12:00:00", "2023-11-30 07:08:09"}) {
        const auto parsed = parseDateTime(text);
        ASSERT_TRUE(parsed) << text;
        EXPECT_EQ(formatDateTime(*parsed), text);
    }
    const auto t = at(2025, 3, 4, 5, 6, 7);
    EXPECT_EQ(formatDateTime(t), "2025-03-04 05:06:07");
    // With 999 ms added the text still ends in :07, since fractions are cut and not rounded up to
    // :08.
    EXPECT_EQ(parseDateTime(formatDateTime(t + std::chrono::milliseconds(999))), t) << "milliseconds are dropped";
}

TEST(DateText, BadTextReadsAsNoValue) {
    // Each field must be plain digits at its fixed place. "+024-01-01 00:00:00" and "2024-01-01
    // 0:00:00" have the right 19 characters, so a length check alone, or a number reader that
    // takes signs and blanks, would let them in. Second 60 is refused too, so leap seconds cannot
    // be written.
    for (const char* text : {
             "",                       "2023-02-29 00:00:00",   "1900-02-29 00:00:00",   "2024-02-30 10:00:00",
             "2024-04-31 10:00:00",    "2024-13-01 00:00:00",   "2024-00-10 00:00:00",   "2024-01-00 00:00:00",
             "2024-01-01 24:00:00",    "2024-01-01 23:60:00",   "2024-01-01 23:59:60",   "0000-01-01 00:00:00",
             "2024-1-01 00:00:00",     "2024-01-01T00:00:00",   " 2024-01-01 00:00:00",  "2024-01-01 00:00:00 ",
             "2024/01/01 00:00:00",    "2024-01-01 00:00",      "+024-01-01 00:00:00",   "2024-01-01 0a:00:00",
             "12/31/2024 11:59:59 PM", "2024-01-01 00:00:00.5", "2024-01-01  0:00:00",   "-001-01-01 00:00:00",
         })
        EXPECT_FALSE(parseDateTime(text)) << '"' << text << '"';
}

TEST(DateArithmetic, AddsAndComparesAsTheCalendarDoes) {
    EXPECT_EQ(addDays(at(2024, 2, 28, 10), 1), at(2024, 2, 29, 10));
    EXPECT_EQ(addDays(at(2023, 2, 28, 10), 1), at(2023, 3, 1, 10));
    EXPECT_EQ(addDays(at(2024, 12, 31, 23, 59, 59), 1), at(2025, 1, 1, 23, 59, 59));
    EXPECT_EQ(addSeconds(at(2024, 12, 31, 23, 59, 59), 1), at(2025, 1, 1));
    EXPECT_EQ(addMinutes(at(2024, 1, 1, 12), 30), at(2024, 1, 1, 12, 30));
    EXPECT_DOUBLE_EQ(secondsBetween(at(2024, 1, 1), at(2024, 1, 3, 1)), 2 * 86400.0 + 3600.0);
    // The result is the second time minus the first, so it turns negative when the second is
    // earlier.
    EXPECT_DOUBLE_EQ(secondsBetween(at(2024, 1, 3), at(2024, 1, 1)), -2 * 86400.0);
    EXPECT_EQ(platform::secondsSinceEpoch(at(1970, 1, 1, 0, 0, 1)), 1);
    // 10957 days of 86400 seconds: the fields are counted as they stand, with no time zone offset.
    EXPECT_EQ(platform::secondsSinceEpoch(at(2000, 1, 1)), 946684800);

    EXPECT_TRUE(platform::sameDate(at(2024, 5, 5, 0, 0, 0), at(2024, 5, 5, 23, 59, 59)));
    EXPECT_FALSE(platform::sameDate(at(2024, 5, 5, 23, 59, 59), at(2024, 5, 6)));
    // Only the dates count: these times are two hours apart yet fall on different days, while the
    // next pair is 22 hours apart on the same day.
    EXPECT_EQ(platform::compareDates(at(2024, 5, 5, 23), at(2024, 5, 6, 1)), -1);
    EXPECT_EQ(platform::compareDates(at(2024, 5, 6, 23), at(2024, 5, 6, 1)), 0);
    EXPECT_EQ(platform::compareDates(at(2024, 5, 7), at(2024, 5, 6, 23)), 1);
    EXPECT_FALSE(makeLocalTime(2024, 2, 30));
}

TEST(TimeSpan, ComponentsAreTruncatedTowardZeroAndKeepTheSign) {
    // This span is 86399 seconds, one short of a day, so totalHours() is just under 24 and the
    // cast cuts it to 23.
    const auto day = platform::TimeSpan::between(at(2024, 1, 1, 0, 0, 1), at(2024, 1, 2));
    EXPECT_EQ(static_cast<int>(day.totalHours()), 23);
    EXPECT_EQ(day.minutes(), 59);
    EXPECT_EQ(day.seconds(), 59);

    const auto prize = platform::TimeSpan::ofSeconds(29 * 60 + 5.4);
    EXPECT_EQ(prize.minutes(), 29);
    EXPECT_EQ(prize.seconds(), 5);

    // -90.5 seconds splits into -1 minute and -30 seconds, with the half dropped. Rounding down
    // instead would give -2 minutes.
    const auto past = platform::TimeSpan::ofSeconds(-90.5);
    EXPECT_EQ(past.hours(), 0);
    EXPECT_EQ(past.minutes(), -1);
    EXPECT_EQ(past.seconds(), -30);
    EXPECT_DOUBLE_EQ(past.totalMinutes(), -90.5 / 60.0);

    const auto almost = platform::TimeSpan::ofSeconds(0.999);
    EXPECT_EQ(almost.seconds(), 0);
    // 90000 is 86400 + 3600, so hours() is what remains after whole days, not 25.
    EXPECT_EQ(platform::TimeSpan::ofSeconds(90000).days(), 1);
    EXPECT_EQ(platform::TimeSpan::ofSeconds(90000).hours(), 1);
}

}  // namespace
