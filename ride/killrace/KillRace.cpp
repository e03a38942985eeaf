/*
 * Keeps a race against simulated opponents as text in the key-value store and turns it into
 * placings and prizes. Opponents are read, grown, sorted together with the player and mapped from
 * place to prize level, while only the functions that touch the store have lasting effects. Growth
 * and placing work on plain vectors, so a caller must pass grown opponents to writeOpponents to
 * keep them.
 */
#include "ride/killrace/KillRace.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>

#include "engine/core/App.h"
#include "engine/core/Random.h"
#include "platform/DateText.h"
#include "platform/Platform.h"

namespace killrace {
namespace {
engine::KeyValueStore& store() { return engine::App::current().store(); }

// Empty fields are kept: "a,,b" gives three fields, and a trailing comma adds an empty last one,
// which upsets the count of triples in readOpponents.
std::vector<std::string> splitAtCommas(const std::string& text) {
    std::vector<std::string> fields;
    std::size_t from = 0;
    for (;;) {
        const std::size_t comma = text.find(',', from);
        fields.push_back(text.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
        if (comma == std::string::npos) return fields;
        from = comma + 1;
    }
}

// The whole field must be consumed, so "12x", " 12" and "+12" are refused, as is a number too
// large for an int; "-3" passes.
std::optional<int> wholeNumber(const std::string& field) {
    int value = 0;
    const char* end = field.data() + field.size();
    const auto [at, error] = std::from_chars(field.data(), end, value);
    if (field.empty() || error != std::errc{} || at != end) return std::nullopt;
    return value;
}

// The sum is made in the wider type and then clamped, so a huge score stops at INT_MAX instead of
// overflowing.
int addKills(int kills, long long gain) {
    return static_cast<int>(std::clamp<long long>(static_cast<long long>(kills) + gain, INT_MIN, INT_MAX));
}
}  // namespace

// Tests presence only: a finish time that cannot be parsed still counts as being in a race, while
// finishTime returns nothing.
bool isInTimeRace() { return !store().getString(kFinishTimeKey, "").empty(); }

std::optional<platform::LocalTime> finishTime() { return platform::parseDateTime(store().getString(kFinishTimeKey, "")); }

std::optional<std::vector<RacePlayerData>> readOpponents() {
    const std::string text = store().getString(kPlayersKey, "");
    if (text.empty()) return std::nullopt;
    const std::vector<std::string> fields = splitAtCommas(text);
    if (fields.size() % 3 != 0) return std::nullopt;
    std::vector<RacePlayerData> opponents;
    for (std::size_t i = 0; i < fields.size(); i += 3) {
        const auto head = wholeNumber(fields[i]);
        const auto kills = wholeNumber(fields[i + 1]);
        // One bad triple rejects the entire list, so callers never get a partial field of
        // opponents.
        if (!head || !kills || !platform::parseDateTime(fields[i + 2])) return std::nullopt;
        opponents.emplace_back(*head, *kills, fields[i + 2], false);
    }
    return opponents;
}

// The date text must hold no comma, since nothing is escaped. An empty list is stored as empty
// text, which readOpponents reports as nothing rather than as an empty vector.
void writeOpponents(const std::vector<RacePlayerData>& opponents) {
    std::string text;
    for (const RacePlayerData& each : opponents) {
        if (!text.empty()) text += ',';
        text += std::to_string(each.headId) + ',' + std::to_string(each.kills) + ',' + each.lastUpdateTime;
    }
    store().setString(kPlayersKey, text);
}

// The prize keys and the finished flag are left in place, so a prize outlives its race.
void discardRace() {
    for (const char* key : {kPlayersKey, kKillsKey, kLastUpdateKey, kFinishTimeKey}) store().deleteKey(key);
}

bool hasEnded(platform::LocalTime finish, platform::LocalTime now) {
    return platform::TimeSpan::between(now, finish).totalMilliseconds() < 1000;
}

void grow(std::vector<RacePlayerData>& opponents, float f, const std::string& now) {
    for (RacePlayerData& each : opponents) {
        const float share = engine::Random::Range(1.f, 2.f);
        // With f = 3 and a share of 1.5 the product 4.5 rounds to 4. With f = 0.2 even the largest
        // share gives 0.4, so nobody gains and the old times stay.
        const float g = std::nearbyint(share * f);
        if (g >= 1.f) {
            // The cap keeps the float within what the integer conversion can represent; addKills
            // then limits the total.
            each.kills = addKills(each.kills, static_cast<long long>(std::min(g, 2e9f)));
            each.lastUpdateTime = now;
        }
    }
}

void sortByKills(std::vector<RacePlayerData>& entries) {
    std::stable_sort(entries.begin(), entries.end(),
                     [](const RacePlayerData& a, const RacePlayerData& b) { return a.kills > b.kills; });
}

std::vector<RacePlayerData> standings(std::vector<RacePlayerData> opponents, int playerHead, int kills,
                                      const std::string& playerTime) {
    // Added last because the stable sort keeps ties in order: 10 kills against 12, 10 and 7 puts
    // the player third.
    opponents.emplace_back(playerHead, kills, playerTime, true);
    sortByKills(opponents);
    return opponents;
}

int prizeLevelOf(const std::vector<RacePlayerData>& standings, bool videoReady) {
    const auto you = std::find_if(standings.begin(), standings.end(), [](const auto& e) { return e.isLocalPlayer; });
    // The index is the place counted from 0. The list must contain the local player, as otherwise
    // the index is the list's size.
    switch (you - standings.begin()) {
        case 0: return kFirstPrize;
        case 1: return kSecondPrize;
        case 2: return kThirdPrize;
        case 3: return videoReady ? kSavableByVideo : kNoPrize;
        default: return kNoPrize;
    }
}

std::string prizeOf(int level) {
    switch (level) {
        case kFirstPrize: return "missilePurchased";
        case kSecondPrize: return "sniperRifflePurchased";
        case kThirdPrize: return "hybridGunPurchased";
        default: return "";
    }
}

std::string resultText(int level) {
    // Relies on the prize levels being ordered, with all three real prizes at 0 or above.
    if (level >= kThirdPrize) return "Congratulations! You did very well in Kill Race and you can get your prize now!";
    if (level == kSavableByVideo) return "You are so close to get prize,\nbut you can save your race by watching video.";
    return "Sorry! you can not get prize this time,\nbut you can join a new race soon!";
}

std::string countdown(platform::TimeSpan left) {
    // Components are neither padded nor carried: hours are dropped, so 1 h 5 min 7 s reads "5:7".
    return std::to_string(left.minutes()) + ":" + std::to_string(left.seconds());
}

bool prizeRunning() {
    if (store().getString(kPrizeKey, "").empty()) return false;
    const auto end = platform::parseDateTime(store().getString(kPrizeFinishKey, ""));
    // An end time that is missing or unreadable counts as no running prize.
    return end && platform::secondsBetween(platform::now(), *end) > 0.0;
}

}  // namespace killrace
