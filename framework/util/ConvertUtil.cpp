/*
 * Converts loosely typed values by holding each as text and reading that text back. A null value
 * has no text and gives the caller's fallback. Text that is present but unreadable gives zero or
 * false instead, so the fallback tells a missing value from a bad one. Number parsing goes through
 * from_chars, which ignores the locale, so the decimal separator is a point on every device.
 */
#include "framework/util/ConvertUtil.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <string_view>

namespace {

std::string_view trimmed(std::string_view text) {
    // The cast matters: isspace is undefined for negative values, which bytes of non-ASCII text
    // can be where char is signed.
    const auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    return text;
}

template <class T>
std::string shortestText(T number) {
    std::array<char, 64> buffer{};
    // The shortest form of a float or double fits well within 64 characters, so the result needs
    // no error check.
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), number);
    return std::string(buffer.data(), result.ptr);
}

// A whole-text parse: surrounding blanks and a leading '+' are allowed, anything else left over fails.
template <class T>
std::optional<T> parse(std::string_view text) {
    text = trimmed(text);
    // from_chars does not accept a leading '+', so one is removed here; a second one makes the
    // parse fail.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty() || text.front() == '+') return std::nullopt;
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing must reach the end of the text: "12abc" stops at the 'a' and fails, as does a number
    // too large for the type.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    // from_chars reads "inf" and "nan" as valid floating-point numbers; they are refused here.
    if constexpr (std::is_floating_point_v<T>)
        if (!std::isfinite(value)) return std::nullopt;
    return value;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

ConvertUtil::Value::Value(const char* text) {
    // A null pointer leaves the value without text, so it counts as null; building a string from
    // it would be undefined.
    if (text) text_ = text;
}

std::string ConvertUtil::Value::shortest(float number) { return shortestText(number); }
std::string ConvertUtil::Value::shortest(double number) { return shortestText(number); }

int ConvertUtil::ToInt32(const Value& val, int ret) {
    if (!val.text()) return ret;
    // Fractions are not rounded: "7.5" leaves ".5" unread and gives 0, while the float 2.0 becomes
    // the text "2" and gives 2.
    return parse<int>(*val.text()).value_or(0);
}

float ConvertUtil::ToFloat(const Value& val, float ret) {
    if (!val.text()) return ret;
    return parse<float>(*val.text()).value_or(0.f);
}

std::string ConvertUtil::ToString(const Value& val, const std::string& ret) { return val.text().value_or(ret); }

bool ConvertUtil::ToBool(const Value& val, bool ret) {
    if (!val.text()) return ret;
    const std::string_view text = trimmed(*val.text());
    // Only the word itself counts, so "1" and "yes" give false. Ignoring case also accepts the
    // "True" that Value writes for a bool.
    return equalsIgnoringCase(text, "true");
}
