#pragma once
#include <chrono>
#include <cstdint>
#include <optional>

namespace platform {

// A moment of local time as the device shows it, to the millisecond. Local time is a plain
// calendar: no zone, no daylight saving, so differences are what the calendar says.
using LocalTime = std::chrono::local_time<std::chrono::milliseconds>;

// The calendar fields of a moment.
struct CivilTime {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
};

// The moment of those fields; nothing for a field out of range (month 13, 30 February, hour 24,
// years outside 1..9999).
std::optional<LocalTime> makeLocalTime(int year, int month, int day, int hour = 0, int minute = 0,
                                       int second = 0, int millisecond = 0);
CivilTime civil(LocalTime t);
bool isLeapYear(int year);
int daysInMonth(int year, int month);

LocalTime addSeconds(LocalTime t, double seconds);
LocalTime addMinutes(LocalTime t, double minutes);
LocalTime addDays(LocalTime t, int days);
// `to` minus `from`, in seconds (negative when `to` is earlier).
double secondsBetween(LocalTime from, LocalTime to);
// Whole seconds from 1970-01-01 00:00:00 local time, truncated toward zero.
std::int64_t secondsSinceEpoch(LocalTime t);

// The calendar day of a moment, and comparisons that ignore the time of day.
std::chrono::local_days dateOf(LocalTime t);
bool sameDate(LocalTime a, LocalTime b);
// -1, 0 or 1 as a's day is before, the same as or after b's.
int compareDates(LocalTime a, LocalTime b);

// A signed length of time with the components a countdown shows. Components are truncated toward
// zero and carry the sign: -90 s is minutes -1, seconds -30.
class TimeSpan {
public:
    TimeSpan() = default;
    explicit TimeSpan(std::chrono::milliseconds length) : ms_(length.count()) {}
    static TimeSpan between(LocalTime from, LocalTime to) { return TimeSpan(to - from); }
    static TimeSpan ofSeconds(double seconds);

    double totalDays() const { return static_cast<double>(ms_) / 86'400'000.0; }
    double totalHours() const { return static_cast<double>(ms_) / 3'600'000.0; }
    double totalMinutes() const { return static_cast<double>(ms_) / 60'000.0; }
    double totalSeconds() const { return static_cast<double>(ms_) / 1000.0; }
    std::int64_t totalMilliseconds() const { return ms_; }

    int days() const { return static_cast<int>(ms_ / 86'400'000); }
    int hours() const { return static_cast<int>(ms_ / 3'600'000 % 24); }
    int minutes() const { return static_cast<int>(ms_ / 60'000 % 60); }
    int seconds() const { return static_cast<int>(ms_ / 1000 % 60); }
    int milliseconds() const { return static_cast<int>(ms_ % 1000); }

    friend bool operator==(TimeSpan, TimeSpan) = default;
    friend auto operator<=>(TimeSpan, TimeSpan) = default;

private:
    std::int64_t ms_ = 0;
};

}  // namespace platform
