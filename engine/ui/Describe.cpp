/*
 * Writes numbers and texts in a short form that stays on one line.
 */
#include "engine/ui/Describe.h"

#include <cmath>
#include <cstdio>

namespace engine {

std::string describeNumber(float value) {
    if (std::isnan(value)) return "nan";
    char buffer[64];
    int length = std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(value));
    // Trim trailing zeros and a bare point by length, so no string is rewritten in place.
    while (length > 1 && buffer[length - 1] == '0') --length;
    // 3.00 is cut to "3." and then to "3"; in 10.00 the point stops the loop, so the zero of the
    // 10 survives.
    if (length > 1 && buffer[length - 1] == '.') --length;
    // A small negative such as -0.001 prints as -0.00 and trims to -0, which is shown as plain 0.
    if (length == 2 && buffer[0] == '-' && buffer[1] == '0') return std::string(1, '0');
    return std::string(buffer, static_cast<std::size_t>(length));
}

std::string describeQuoted(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            // Escaped as well, so a backslash in the text can't be mistaken for the start of an
            // escape.
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default: out += c;
        }
    }
    out += '"';
    return out;
}

}  // namespace engine
