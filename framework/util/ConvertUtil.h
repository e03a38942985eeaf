#pragma once
#include <optional>
#include <string>
#include <type_traits>

// Conversions of loosely typed values (settings, parsed records) by way of their text.
class ConvertUtil {
public:
    // Any value as its text; null (nullptr, an empty optional) has none.
    class Value {
    public:
        Value() = default;
        Value(std::nullptr_t) {}
        Value(std::nullopt_t) {}
        Value(std::string text) : text_(std::move(text)) {}
        Value(const char* text);
        Value(bool b) : text_(b ? "True" : "False") {}
        template <class T>
            requires(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>)
        Value(T number) {
            if constexpr (std::is_same_v<T, float>) text_ = shortest(number);
            else if constexpr (std::is_floating_point_v<T>) text_ = shortest(static_cast<double>(number));
            else text_ = std::to_string(number);
        }
        template <class T>
        Value(const std::optional<T>& value) : Value(value ? Value(*value) : Value()) {}

        const std::optional<std::string>& text() const { return text_; }

    private:
        // The shortest text that reads back as the same number.
        static std::string shortest(float number);
        static std::string shortest(double number);
        std::optional<std::string> text_;
    };

    // Null gives the fallback; text that does not parse gives 0 (false), whatever the fallback.
    static int ToInt32(const Value& val, int ret = 0);
    static float ToFloat(const Value& val, float ret = 0.f);
    static std::string ToString(const Value& val, const std::string& ret = "");
    // "true" and "false" in any letter case.
    static bool ToBool(const Value& val, bool ret = false);
};
