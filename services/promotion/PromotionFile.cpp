/*
 * Turns a promotion's JSON text into a PromotionFile, or into a reason why it cannot be used.
 * Parsing is all or nothing: the first bad field ends it with an empty result, and why is written
 * only then. Numbers go through integer32 and texts through textMember, so a missing member and
 * one of the wrong kind are reported alike.
 */
#include "services/promotion/PromotionFile.h"

#include <charconv>
#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

namespace {
using nlohmann::json;

// A JSON integer, or a text of one ("12", "-3"), that fits 32 bits.
std::optional<int> integer32(const json& value) {
    std::int64_t n = 0;
    if (value.is_number_integer()) {
        // The parser stores non-negative integers as unsigned. They are compared before conversion
        // because a value such as 18446744073709551615 would turn into -1 as a signed 64-bit
        // number and pass the range test below.
        if (value.is_number_unsigned()) {
            const auto u = value.get<std::uint64_t>();
            if (u > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
            return static_cast<int>(u);
        }
        n = value.get<std::int64_t>();
    } else if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        // One optional sign, then digits only: no blanks, no fraction, no exponent.
        std::string_view digits = text;
        // from_chars accepts a leading minus but not a plus, so the plus is removed by hand.
        if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
        // The shorter length shows that a plus was removed, so "+-5" is refused while "-5" goes
        // through. An empty text and a lone "+" end here too.
        if (digits.empty() || (digits.size() < text.size() && digits.front() == '-')) return std::nullopt;
        const char* end = digits.data() + digits.size();
        const auto [stop, error] = std::from_chars(digits.data(), end, n);
        // Stopping early refuses "12a", and the error code refuses digits too large for 64 bits.
        if (error != std::errc{} || stop != end) return std::nullopt;
    } else {
        return std::nullopt;
    }
    // Still needed for values that fit 64 bits but not 32, such as the text "3000000000".
    if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(n);
}

// The pointer leads into the JSON object itself, so it is valid only while that object lives
// unchanged; null means missing or not text.
const std::string* textMember(const json& object, const char* key) {
    const auto it = object.find(key);
    return it != object.end() && it->is_string() ? &it->get_ref<const std::string&>() : nullptr;
}

}  // namespace

std::optional<PromotionFile> PromotionFile::parse(std::string_view text, PromotionType type, std::string& why) {
    json root;
    try {
        // Malformed text makes the parser throw; the exception is caught here and becomes a reason
        // for the caller.
        root = json::parse(text);
    } catch (const json::exception& e) {
        why = std::string("not JSON: ") + e.what();
        return std::nullopt;
    }
    if (!root.is_object()) {
        why = "not a JSON object";
        return std::nullopt;
    }
    PromotionFile file;
    const auto interval = root.find("ShowInterval");
    const std::optional<int> showInterval = interval != root.end() ? integer32(*interval) : std::nullopt;
    if (!showInterval) {
        why = "\"ShowInterval\" is not a 32-bit integer";
        return std::nullopt;
    }
    file.showInterval = *showInterval;
    const auto content = root.find("AdContent");
    if (content == root.end() || !content->is_array()) {
        why = "\"AdContent\" is not an array";
        return std::nullopt;
    }
    // One bad element rejects the whole file, including the entries already collected. The index
    // in the reason counts from 0.
    for (std::size_t i = 0; i < content->size(); ++i) {
        const json& element = (*content)[i];
        const std::string where = "\"AdContent\" element " + std::to_string(i);
        if (!element.is_object()) {
            why = where + " is not an object";
            return std::nullopt;
        }
        PromotionEntry entry;
        // Pairs each key with the field it fills, so the three texts share one check; the first
        // that fails, in this order, is the one named.
        for (auto [key, out] : {std::pair{"GameName", &entry.gameName}, std::pair{"GameTextureName", &entry.gameTextureName},
                                std::pair{"GamePackageId", &entry.gamePackageId}}) {
            const std::string* value = textMember(element, key);
            if (!value) {
                why = where + ": \"" + key + "\" is not text";
                return std::nullopt;
            }
            *out = *value;
        }
        // Only the Highly list has to carry a weight. For other types the member is not even
        // looked at, and the entry keeps its default.
        if (type == PromotionType::Highly) {
            const auto weight = element.find("DisplayWeight");
            const std::optional<int> displayWeight = weight != element.end() ? integer32(*weight) : std::nullopt;
            if (!displayWeight) {
                why = where + ": \"DisplayWeight\" is not a 32-bit integer";
                return std::nullopt;
            }
            entry.displayWeight = *displayWeight;
        }
        file.entries.push_back(std::move(entry));
    }
    return file;
}
