/*
 * Parses the whole text as a decimal int, and first drops one leading plus, which std::from_chars
 * does not accept.
 */
#include "frontend/tracks/missionmap/MapNames.h"

#include <charconv>

namespace missionmap {

std::optional<int> levelNumberOf(std::string_view text) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Reading must reach the end of the text: "12a" stops at the a and gives nothing, as do an
    // empty text and a number too large for int.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace missionmap
