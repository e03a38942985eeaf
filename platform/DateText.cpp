/*
 * Turns a local time into fixed-width text and reads it back. Formatting splits the moment with
 * civil(); parsing tests the length and separators, reads six numbers by position, and leaves the
 * calendar check to makeLocalTime. So "2023-02-29 00:00:00" gets through the tests here and is
 * refused there.
 */
#include "platform/DateText.h"

#include <cstdio>

namespace platform {
namespace {

// The number in text[at, at + digits), or -1 when any of them is not a decimal digit.
int digitsAt(std::string_view text, std::size_t at, std::size_t digits) {
    int value = 0;
    for (std::size_t i = at; i < at + digits; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

}  // namespace

std::string formatDateTime(LocalTime t) {
    const CivilTime c = civil(t);
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d", c.year, c.month, c.day, c.hour, c.minute,
                  c.second);
    return buffer;
}

std::optional<LocalTime> parseDateTime(std::string_view text) {
    // The length must be tested first: the fixed indexes below reach 18, and neither they nor
    // digitsAt check bounds.
    if (text.size() != kDateTextFormat.size()) return std::nullopt;
    if (text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' || text[16] != ':')
        return std::nullopt;
    const int year = digitsAt(text, 0, 4), month = digitsAt(text, 5, 2), day = digitsAt(text, 8, 2);
    const int hour = digitsAt(text, 11, 2), minute = digitsAt(text, 14, 2), second = digitsAt(text, 17, 2);
    if (year < 0 || month < 0 || day < 0 || hour < 0 || minute < 0 || second < 0) return std::nullopt;
    return makeLocalTime(year, month, day, hour, minute, second);
}

}  // namespace platform
