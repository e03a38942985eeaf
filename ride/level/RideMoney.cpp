/*
 * Turns ride distances into coins and display text, groups large amounts with commas and works out
 * the extra reward of two levels.
 */
#include "ride/level/RideMoney.h"

#include <cmath>
#include <cstdio>

namespace ridemoney {

float distanceRidden(float z) { return z - kStartZ; }

// A kilometre is worth 100 coins, rounded to a whole number: 1234 metres give 123.
int distanceCoins(float metres) {
    const float coins = metres / 1000.f * 100.f;
    return static_cast<int>(std::nearbyint(coins));
}

std::string kilometres(float metres) {
    const double hundredths = std::nearbyint(static_cast<double>(metres / 1000.f) * 100.0);
    char buffer[48];
    // Two decimals are always printed, so the trimming below only removes zeros after the point:
    // 1500 metres become 1.5 and 100000 become 100.
    int length = std::snprintf(buffer, sizeof buffer, "%.2f", hundredths / 100.0);
    while (length > 0 && buffer[length - 1] == '0') --length;
    if (length > 0 && buffer[length - 1] == '.') --length;
    std::string text(buffer, static_cast<std::size_t>(length));
    // A tiny negative distance prints as -0.00 and trims to -0.
    return text == "-0" ? "0" : text;
}

std::string grouped(std::int64_t amount) {
    // Built by appending: inserting into the string trips the optimiser's false alarms.
    const std::string digits = std::to_string(amount < 0 ? -amount : amount);
    std::string out;
    if (amount < 0) out += '-';
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in wherever the digits left are a multiple of three: 1234567 becomes
        // 1,234,567.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

int extraReward(int globalLevel, int realLevel) {
    // The division drops the remainder: global level 30 adds 2000, making 21000.
    if (realLevel == 15) return 19000 + 1000 * (globalLevel / 15);
    if (realLevel == 16) return 29000 + 1000 * (globalLevel / 16);
    return 0;
}

}  // namespace ridemoney
