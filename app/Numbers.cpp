/*
 * Both parsers hand the whole string to std::from_chars and write to `value` only once every check
 * has passed, so a rejected text leaves the caller's number as it was.
 */
#include "app/Numbers.h"

#include <charconv>
#include <cmath>

namespace app {

bool parseNumber(const std::string& text, double& value) {
    const char* first = text.data();
    const char* last = first + text.size();
    if (first != last && *first == '+') {  // from_chars takes only a minus
        ++first;
        // Without this check "+-5" would lose its plus and be read as -5.
        if (first != last && *first == '-') return false;
    }
    double parsed = 0;
    const auto [end, error] = std::from_chars(first, last, parsed);
    if (error != std::errc() || end != last || !std::isfinite(parsed)) return false;
    value = parsed;
    return true;
}

bool parseWhole(const std::string& text, std::uint64_t most, std::uint64_t& value) {
    for (const char c : text)
        if (c < '0' || c > '9') return false;
    std::uint64_t parsed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    // Digits too many for 64 bits come back as an error, not wrapped round, so `parsed` is exact
    // when compared with `most`.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || parsed > most) return false;
    value = parsed;
    return true;
}

}  // namespace app
