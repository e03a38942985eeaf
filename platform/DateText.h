#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/DateTime.h"

namespace platform {

// The one text form of a stored date and time, the same on every device: "yyyy-MM-dd HH:mm:ss",
// local time, milliseconds dropped.
inline constexpr std::string_view kDateTextFormat = "yyyy-MM-dd HH:mm:ss";

std::string formatDateTime(LocalTime t);
// The moment of a text in exactly that form, or nothing: other layouts, stray blanks, fields out
// of range and days a month does not have (29 February outside leap years) all read as no value.
std::optional<LocalTime> parseDateTime(std::string_view text);

}  // namespace platform
