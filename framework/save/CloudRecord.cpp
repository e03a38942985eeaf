/*
 * Turns the text of a downloaded record into a CloudRecord, or refuses it whole and leaves one
 * reason in `why`. Parse works from cheap checks to dear ones: size, nesting, shape, then the
 * members, and last the contents of the texts. Reader fetches the members and remembers the first
 * failure, so Parse can read them all in a row and ask once whether everything was there.
 * ParseRecordInteger serves the checks here and the code that later writes the counters, so both
 * agree on what a number is.
 */
#include "framework/save/CloudRecord.h"

#include <cctype>
#include <charconv>
#include <climits>
#include <cstdint>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/save/GamePlayData.h"
#include "frontend/tracks/TracksManager.h"

namespace {
using json = nlohmann::json;

// The record is one flat object; anything nested deeper than this is refused while it is parsed,
// before it is ever built.
constexpr int kMostDepth = 8;

// Gives at least one part: "" yields one empty part and "1,,2" yields "1", "" and "2". The parts
// are views into `text`, so its characters must outlive them.
std::vector<std::string_view> splitOnComma(std::string_view text) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t comma = text.find(',', start);
        parts.push_back(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) return parts;
        start = comma + 1;
    }
}

// Reads the members by name; the first problem found is kept in `why`.
class Reader {
public:
    Reader(const json& record, std::string& why) : record_(record), why_(why) {}

    bool ok() const { return ok_; }

    // The parser stores whole numbers without a minus sign as unsigned, so both kinds are handled.
    // A number written as 5.0 is a floating value and is refused.
    std::optional<int> integer(const char* name, long long least = INT_MIN, long long most = INT_MAX) {
        const json* value = member(name);
        if (!value) return std::nullopt;
        long long number = 0;
        if (value->is_number_unsigned()) {
            const std::uint64_t u = value->get<std::uint64_t>();
            // Compared while still unsigned, because a value above the signed 64-bit range could
            // turn negative in the cast and pass as a small number.
            if (u > static_cast<std::uint64_t>(INT_MAX)) return refuse(name, "is out of range");
            number = static_cast<long long>(u);
        } else if (value->is_number_integer()) {
            number = value->get<std::int64_t>();
        } else {
            return refuse(name, "is not an integer");
        }
        if (number < least || number > most) return refuse(name, "is out of range");
        return static_cast<int>(number);
    }

    std::optional<std::string> text(const char* name) {
        const json* value = member(name);
        if (!value) return std::nullopt;
        if (!value->is_string()) return refuse(name, "is not a text");
        return value->get<std::string>();
    }

    // Returns nullopt so that callers with different optional types can refuse in one statement.
    // Only the first call writes `why_`; later ones leave that reason standing.
    std::nullopt_t refuse(const char* name, const char* problem) {
        if (ok_) why_ = std::string("\"") + name + "\" " + problem;
        ok_ = false;
        return std::nullopt;
    }

private:
    // The pointer leads into `record_` and is good only as long as that object lives. A null
    // return has already been recorded as a refusal, so callers just return.
    const json* member(const char* name) {
        const auto it = record_.find(name);
        if (it != record_.end()) return &*it;
        refuse(name, "is missing");
        return nullptr;
    }

    const json& record_;
    std::string& why_;
    bool ok_ = true;
};

// An empty text passes, since there is no character to object to.
bool onlyOwnershipFlags(const std::string& moto) {
    for (const char c : moto)
        if (c != '0' && c != '1') return false;
    return true;
}

// Each of the first six parts an integer, 0 or a level of its own track.
bool levelsInRange(const std::string& levels) {
    if (!TracksManager::CheckUnlockedLevelsString(levels)) return false;
    const auto parts = splitOnComma(levels);
    // A part that is not a number becomes -1 and so fails together with the negative ones. Parts
    // past `tracksNumber` are not looked at here.
    for (std::size_t i = 0; i < parts.size() && i < static_cast<std::size_t>(TracksManager::tracksNumber); ++i)
        if (ParseRecordInteger(parts[i]).value_or(-1) < 0) return false;
    return true;
}

// The counters that are read: as many as there are counter keys.
bool countersAreIntegers(const std::string& asset) {
    // An empty text is refused, because it splits into one empty part, which is no integer.
    // Negative counters pass; the setter that applies them skips those.
    const auto parts = splitOnComma(asset);
    for (std::size_t i = 0; i < parts.size() && i < GamePlayData::assetPrefs.size(); ++i)
        if (!ParseRecordInteger(parts[i])) return false;
    return true;
}
}  // namespace

std::optional<int> ParseRecordInteger(std::string_view part) {
    while (!part.empty() && std::isspace(static_cast<unsigned char>(part.front()))) part.remove_prefix(1);
    while (!part.empty() && std::isspace(static_cast<unsigned char>(part.back()))) part.remove_suffix(1);
    // from_chars reads a minus sign but not a plus, so the plus is taken off first.
    if (!part.empty() && part.front() == '+') part.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    // The end test refuses trailing characters, as in "12x", and the error test refuses overflow,
    // as with "2147483648".
    if (part.empty() || error != std::errc() || end != part.data() + part.size()) return std::nullopt;
    return value;
}

std::optional<CloudRecord> CloudRecord::Parse(std::string_view text, const Limits& limits, std::string& why) {
    if (text.size() > kMostBytes) {
        why = "the record is longer than " + std::to_string(kMostBytes) + " bytes";
        return std::nullopt;
    }
    bool tooDeep = false;
    // Returning false only discards the value at hand, so the flag is what tells a record that is
    // too deep from one that is malformed.
    const json::parser_callback_t depthGuard = [&tooDeep](int depth, json::parse_event_t, json&) {
        if (depth > kMostDepth) tooDeep = true;
        return !tooDeep;
    };
    // With exceptions off, malformed text comes back as a discarded value, which is tested below.
    const json record = json::parse(text, depthGuard, /*allow_exceptions=*/false);
    if (tooDeep) {
        why = "the record is nested too deep";
        return std::nullopt;
    }
    if (record.is_discarded() || !record.is_object()) {
        why = "the record is not a JSON object";
        return std::nullopt;
    }

    Reader read(record, why);
    CloudRecord r;
    // The fallbacks only let the reading go on. A missing or mistyped member has already marked
    // the reader, and the ok() test after the last member throws `r` away, so no default stands in
    // for a missing value.
    r.savedDataVersion = read.integer(GamePlayData::savedDataVersion).value_or(0);
    r.moto = read.text(GamePlayData::moto).value_or("");
    r.cash = read.integer(GamePlayData::cash).value_or(0);
    r.headIndex = read.integer(GamePlayData::headIndex, -1, limits.avatars).value_or(-1);
    r.unlockedLevels = read.text(GamePlayData::unlockedLevelsProp).value_or("");
    r.bikeColor = read.text(GamePlayData::bikeColorProp).value_or("");
    r.shirts = read.text(GamePlayData::shirtsProp).value_or("");
    r.coldWeapon = read.text(GamePlayData::coldWeaponProp).value_or("");
    r.thermalWeapon = read.text(GamePlayData::thermalWeaponProp).value_or("");
    r.asset = read.text(GamePlayData::assetProp).value_or("");
    r.accumulateAds = read.integer(GamePlayData::accumulateAdsProp, 0).value_or(0);
    r.infinityBullet = read.integer(GamePlayData::infinityBulletProp).value_or(0);
    r.riders = read.text(GamePlayData::ridersProp).value_or("");
    r.killNum = read.integer(GamePlayData::killNum, 0).value_or(0);
    if (!read.ok()) return std::nullopt;

    // The reader is still ok at this point, so whichever refusal below comes first writes its own
    // reason.
    if (!onlyOwnershipFlags(r.moto)) return read.refuse(GamePlayData::moto, "holds something but 0 and 1");
    // A shorter text is accepted: with a catalogue of 12 bikes, 12 flags pass and 13 are refused.
    if (limits.bikes && r.moto.size() > *limits.bikes)
        return read.refuse(GamePlayData::moto, "names more bikes than the catalogue has");
    if (!levelsInRange(r.unlockedLevels)) return read.refuse(GamePlayData::unlockedLevelsProp, "holds a level out of range");
    if (!countersAreIntegers(r.asset)) return read.refuse(GamePlayData::assetProp, "holds a counter that is not an integer");
    return r;
}
