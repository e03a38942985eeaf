/*
 * Converts between calendar fields and a count of milliseconds on a clock without zones, and does
 * the arithmetic and day comparisons on that count. makeLocalTime checks the fields before
 * building a moment, while civil takes one apart again. Fractional lengths are rounded to whole
 * milliseconds on the way in.
 */
#include "platform/DateTime.h"

#include <cmath>

namespace platform {
namespace chr = std::chrono;

// Century years need the extra test: 1900 is no leap year, 2000 is.
bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int daysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

std::optional<LocalTime> makeLocalTime(int year, int month, int day, int hour, int minute, int second,
                                       int millisecond) {
    // An impossible month also fails here through daysInMonth, which returns 0. The casts to
    // unsigned below rely on month and day being positive by then.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month))
        return std::nullopt;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
        millisecond > 999)
        return std::nullopt;
    const chr::local_days date{chr::year{year} / chr::month{static_cast<unsigned>(month)} /
                               chr::day{static_cast<unsigned>(day)}};
    return LocalTime{date} + chr::hours{hour} + chr::minutes{minute} + chr::seconds{second} +
           chr::milliseconds{millisecond};
}

CivilTime civil(LocalTime t) {
    // Rounding down, not toward zero, keeps moments before 1970 on the right day: -1 ms gives
    // 1969-12-31 with a rest of 86'399'999, so no field comes out negative.
    const auto date = chr::floor<chr::days>(t);
    const chr::year_month_day ymd{date};
    auto rest = (t - date).count();  // milliseconds into the day, 0..86'399'999
    CivilTime c;
    c.year = static_cast<int>(ymd.year());
    c.month = static_cast<int>(static_cast<unsigned>(ymd.month()));
    c.day = static_cast<int>(static_cast<unsigned>(ymd.day()));
    c.millisecond = static_cast<int>(rest % 1000);
    rest /= 1000;
    c.second = static_cast<int>(rest % 60);
    rest /= 60;
    c.minute = static_cast<int>(rest % 60);
    c.hour = static_cast<int>(rest / 60);
    return c;
}

LocalTime addSeconds(LocalTime t, double seconds) {
    // Rounds to the nearest millisecond, so adding 0.0004 s changes nothing and 0.0006 s adds 1
    // ms.
    return t + chr::milliseconds{std::llround(seconds * 1000.0)};
}

LocalTime addMinutes(LocalTime t, double minutes) { return addSeconds(t, minutes * 60.0); }

LocalTime addDays(LocalTime t, int days) { return t + chr::days{days}; }

double secondsBetween(LocalTime from, LocalTime to) {
    return static_cast<double>((to - from).count()) / 1000.0;
}

std::int64_t secondsSinceEpoch(LocalTime t) {
    return chr::duration_cast<chr::seconds>(t.time_since_epoch()).count();
}

chr::local_days dateOf(LocalTime t) { return chr::floor<chr::days>(t); }

bool sameDate(LocalTime a, LocalTime b) { return dateOf(a) == dateOf(b); }

int compareDates(LocalTime a, LocalTime b) {
    const auto da = dateOf(a), db = dateOf(b);
    return da < db ? -1 : (da > db ? 1 : 0);
}

TimeSpan TimeSpan::ofSeconds(double seconds) { return TimeSpan(chr::milliseconds{std::llround(seconds * 1000.0)}); }

}  // namespace platform
