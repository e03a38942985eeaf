#pragma once
#include <string>
#include <string_view>

namespace engine {

// Text forms shared by the screen descriptions, so `show` reads the same everywhere.

// At most two decimals, no trailing zeros: 0.5, 3, -1.25.
std::string describeNumber(float value);
// In double quotes, with quotes, backslashes and line breaks escaped so a text stays on one line.
std::string describeQuoted(std::string_view text);

}  // namespace engine
