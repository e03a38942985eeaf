#pragma once
#include <string_view>

namespace platform {

// True when `text` begins with `lowerPrefix`, ignoring the case of ASCII letters in `text`
// (URL schemes are case-insensitive).
bool startsWithNoCase(std::string_view text, std::string_view lowerPrefix);

}  // namespace platform
