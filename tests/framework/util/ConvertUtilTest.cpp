// Value conversions by way of text, with their fallbacks.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "framework/util/ConvertUtil.h"

namespace {

using Value = ConvertUtil::Value;

// Feeds tables of mixed inputs through the four conversions and pins when the caller's fallback
// applies: for null or an empty optional, but not for text that is present and unreadable, which
// gives zero or false. Numbers and booleans enter by the same Value type as text, so 2.5f fails as
// an int just as "1.5" does.
TEST(ConvertUtil, ToInt32) {
    struct Case {
        Value value;
        int fallback;
        int expected;
    };
    // The non-zero fallbacks let a failed parse, 0, be told from a missing value. 2147483648 is
    // one past the largest 32-bit int and gives 0, neither wrapped nor clamped.
    const std::vector<Case> cases = {
        {nullptr, 5, 5},         {std::nullopt, -3, -3}, {"abc", 5, 0},        {"42", 5, 42},
        {" -17 ", 5, -17},       {"+8", 5, 8},           {"1.5", 5, 0},        {"", 5, 0},
        {"2147483648", 5, 0},    {"12abc", 5, 0},        {99, 5, 99},          {2.5f, 5, 0},
        {std::optional<int>(), 4, 4}, {std::optional<int>(6), 4, 6}, {true, 5, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ConvertUtil::ToInt32(c.value, c.fallback), c.expected) << c.value.text().value_or("<null>");
    EXPECT_EQ(ConvertUtil::ToInt32(nullptr), 0);
}

TEST(ConvertUtil, ToFloat) {
    struct Case {
        Value value;
        float fallback;
        float expected;
    };
    const std::vector<Case> cases = {
        {nullptr, 0.5f, 0.5f}, {"abc", 0.5f, 0.f}, {"0.25", 1.f, 0.25f}, {" -3.5 ", 1.f, -3.5f},
        {"1e2", 1.f, 100.f},   {"7", 1.f, 7.f},    {0.1f, 1.f, 0.1f},     {12, 1.f, 12.f},
        {"nan", 1.f, 0.f},     {"", 1.f, 0.f},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(ConvertUtil::ToFloat(c.value, c.fallback), c.expected) << c.value.text().value_or("<null>");
}

TEST(ConvertUtil, ToString) {
    EXPECT_EQ(ConvertUtil::ToString(nullptr, "none"), "none");
    EXPECT_EQ(ConvertUtil::ToString(nullptr), "");
    EXPECT_EQ(ConvertUtil::ToString("  as is "), "  as is ");
    EXPECT_EQ(ConvertUtil::ToString(15), "15");
    // 0.1f has no exact binary form, so this expects short text rather than digits such as
    // 0.100000001.
    EXPECT_EQ(ConvertUtil::ToString(0.1f), "0.1");
    EXPECT_EQ(ConvertUtil::ToString(true), "True");
}

TEST(ConvertUtil, ToBool) {
    struct Case {
        Value value;
        bool fallback;
        bool expected;
    };
    // Apart from the null row, each fallback is the opposite of the expected result, so a fallback
    // used by mistake fails its row.
    const std::vector<Case> cases = {
        {nullptr, true, true}, {"true", false, true}, {"TRUE", false, true}, {"tRuE", false, true},
        {" True ", false, true}, {"false", true, false}, {"FALSE", true, false}, {"yes", true, false},
        {"1", true, false}, {"", true, false}, {true, false, true}, {false, true, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ConvertUtil::ToBool(c.value, c.fallback), c.expected) << c.value.text().value_or("<null>");
}

}  // namespace
