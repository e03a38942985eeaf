/*
 * Keeps the unlock state of tracks and levels in the key-value store, and turns it into short
 * texts and back. The static methods work on the store alone and need no instance; the component
 * adds the first-run defaults and the position of the track list. Track names, start levels and
 * list offsets are tables sharing one order, so an index found in one is valid in the others. None
 * of the methods here saves the store, which is left to the callers.
 */
#include "frontend/tracks/TracksManager.h"

#include <cctype>
#include <charconv>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "engine/core/App.h"
#include "engine/core/Statics.h"
#include "engine/ui/RectTransform.h"
#include "frontend/tracks/TrackItem.h"

namespace {
const engine::StaticReset resetTracksManager{[] { TracksManager::Instance.reset(); }};

// The list's y offset while each track, in table order, is selected.
constexpr std::array<float, TracksManager::tracksNumber> kListOffsets{-265.f, -265.f, -250.f, 250.f, 265.f, 265.f};
// Entry i is i * levelsPerTrack + 1; changing the number of levels per track means changing this
// table too.
constexpr std::array<int, TracksManager::tracksNumber> kStartLevels{1, 17, 33, 49, 65, 81};

engine::KeyValueStore& store() { return engine::App::current().store(); }

std::optional<std::size_t> positionOf(const std::string& track) {
    for (std::size_t i = 0; i < TracksManager::trackNames.size(); ++i)
        if (TracksManager::trackNames[i] == track) return i;
    return std::nullopt;
}

// Gives at least one part, even for an empty text, and keeps empty parts: "3,,5" gives "3", "" and
// "5". The parts are views into the caller's text and must not outlive it.
std::vector<std::string_view> splitOnComma(std::string_view text) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t comma = text.find(',', start);
        parts.push_back(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) return parts;
        start = comma + 1;
    }
}

// A whole 32-bit number with an optional sign, blanks around it allowed.
std::optional<int> parseInteger(std::string_view part) {
    while (!part.empty() && std::isspace(static_cast<unsigned char>(part.front()))) part.remove_prefix(1);
    while (!part.empty() && std::isspace(static_cast<unsigned char>(part.back()))) part.remove_suffix(1);
    // std::from_chars accepts a minus sign but no plus, so the plus is dropped first.
    if (!part.empty() && part.front() == '+') part.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    // Requiring the end to be reached rejects "12x", and the error code rejects values that do not
    // fit an int.
    if (part.empty() || error != std::errc() || end != part.data() + part.size()) return std::nullopt;
    return value;
}

int parsePart(std::string_view part) {
    const std::optional<int> value = parseInteger(part);
    if (!value) {
        std::string message = "levels text: \"";
        message += part;
        message += "\" is not an integer";
        throw std::invalid_argument(message);
    }
    return *value;
}
}  // namespace

// Keys are appended piece by piece: chained + trips an optimiser's false alarm.
std::string TracksManager::LevelUnlockedKey(int level) {
    std::string key = "level";
    key += std::to_string(level);
    key += "Unlocked";
    return key;
}

std::string TracksManager::TrackUnlockedKey(const std::string& track) {
    std::string key = "Track";
    key += track;
    key += "Unlocked";
    return key;
}

// Any text other than "true" counts as locked, a missing key included.
bool TracksManager::IsLevelUnlocked(int level) { return store().getString(LevelUnlockedKey(level), "") == "true"; }

bool TracksManager::IsTrackUnlocked(const std::string& track) { return store().getInt(TrackUnlockedKey(track), 0) == 1; }

int TracksManager::GetTrackStartLevel(const std::string& track) {
    const auto position = positionOf(track);
    return position ? kStartLevels[*position] : 1;
}

int TracksManager::GetCurrTrackStartLevel() { return GetTrackStartLevel(store().getString("SelectedTrack", "")); }

std::string TracksManager::GetTrackOfLevel(int level) {
    if (level <= 0 || level > tracksNumber * levelsPerTrack) return "";
    // The minus one keeps a track's last level in its own track: 16 gives index 0, 17 gives index
    // 1.
    return trackNames[static_cast<std::size_t>((level - 1) / levelsPerTrack)];
}

// Returns the highest unlocked level even when some below it are locked, but a locked first level
// hides all later ones. An unknown name is treated as the first track, since its start level is 1.
int TracksManager::GetLastUnlockedLevelOfTrack(const std::string& track) {
    const int start = GetTrackStartLevel(track);
    if (!IsLevelUnlocked(start)) return 0;
    int last = start;
    for (int n = start + 1; n < start + levelsPerTrack; ++n)
        if (IsLevelUnlocked(n)) last = n;
    return last;
}

std::string TracksManager::GetUnlockedLevelsString() {
    const int beach = GetLastUnlockedLevelOfTrack(trackNames[0]);
    // The first track is reported with at least level 1, while the others may be 0 for locked.
    // Levels 1 to 5 and 17 to 18 unlocked give "5,18,0,0,0,0".
    std::string text = std::to_string(beach == 0 ? 1 : beach);
    for (std::size_t i = 1; i < trackNames.size(); ++i) {
        text += ',';
        text += std::to_string(GetLastUnlockedLevelOfTrack(trackNames[i]));
    }
    return text;
}

// Unlocks every level from a track's start up to the given one: "3,18" unlocks 1 to 3 and 17 to
// 18, with both track flags. The loop does not check the upper end against the track, so texts
// should pass CheckUnlockedLevelsString first.
void TracksManager::SetUnlockedLevelsString(const std::string& levels) {
    std::vector<std::string_view> parts = splitOnComma(levels);
    // The split yields at least one part, so index 0 exists. A first part of 0 or less becomes 1,
    // which keeps the first track open; a bad one throws before anything is written.
    if (parsePart(parts[0]) <= 0) parts[0] = "1";
    for (std::size_t i = 0; i < trackNames.size() && i < parts.size(); ++i) {
        const int last = parsePart(parts[i]);
        if (last <= 0) continue;
        store().setInt(TrackUnlockedKey(trackNames[i]), 1);
        for (int n = kStartLevels[i]; n <= last; ++n) store().setString(LevelUnlockedKey(n), "true");
    }
}

bool TracksManager::CheckUnlockedLevelsString(const std::string& levels) {
    const std::vector<std::string_view> parts = splitOnComma(levels);
    for (std::size_t i = 0; i < trackNames.size() && i < parts.size(); ++i) {
        const std::optional<int> last = parseInteger(parts[i]);
        if (!last) return false;
        // Zero and negative values pass, as they mean a locked track. A positive value for the
        // second track must lie in 17 to 32.
        if (*last > 0 && (*last < kStartLevels[i] || *last >= kStartLevels[i] + levelsPerTrack)) return false;
    }
    return true;
}

std::string TracksManager::GetTracksString() {
    std::string text;
    for (const std::string& track : trackNames) text += IsTrackUnlocked(track) ? '1' : '0';
    return text;
}

void TracksManager::SetTracks(const std::string& tracks) {
    // An empty text resets to the first track alone and selects it. Level flags are left as they
    // are.
    if (tracks.empty()) {
        for (const std::string& track : trackNames) store().setInt(TrackUnlockedKey(track), 0);
        store().setInt(TrackUnlockedKey(trackNames[0]), 1);
        store().setString("SelectedTrack", trackNames[0]);
        return;
    }
    // Unlike the levels text, this can lock tracks again: "11" unlocks the first two and sets the
    // other four to 0, because characters that are absent count as locked.
    for (std::size_t i = 0; i < trackNames.size(); ++i)
        store().setInt(TrackUnlockedKey(trackNames[i]), i < tracks.size() && tracks[i] != '0' ? 1 : 0);
}

bool TracksManager::IsAllTracksUnlocked() {
    for (const std::string& track : trackNames)
        if (!IsTrackUnlocked(track)) return false;
    return true;
}

void TracksManager::onCreate() {
    Instance = this;
    // Defaults are written only for absent keys, so a stored 0 stays 0 on later starts.
    if (!store().hasKey(TrackUnlockedKey(trackNames[0]))) store().setInt(TrackUnlockedKey(trackNames[0]), 1);
    for (std::size_t i = 1; i < trackNames.size(); ++i) {
        if (!store().hasKey(TrackUnlockedKey(trackNames[i]))) store().setInt(TrackUnlockedKey(trackNames[i]), 1);
        // The first level of each later track is opened here; level 1 gets its default in
        // levelScript.
        const std::string first = LevelUnlockedKey(kStartLevels[i]);
        if (!store().hasKey(first)) store().setString(first, "true");
    }
}

void TracksManager::onStart() { SetSelectedTrackPos(); }

void TracksManager::onDestroy() { engine::clearIfSelf(Instance, this); }

void TracksManager::UpdateTracks() {
    for (const engine::Ref<TrackItem>& track : tracks)
        if (track) track->UpdateTrackStatus();
    SetSelectedTrackPos();
}

void TracksManager::SetSelectedTrackPos() {
    if (!rect) return;
    // A name outside the table keeps the list at the first row.
    const auto position = positionOf(store().getString("SelectedTrack", ""));
    // Only y is replaced; the list keeps its x.
    glm::vec2 at = rect->anchoredPosition();
    at.y = kListOffsets[position.value_or(0)];
    rect->setAnchoredPosition(at);
}
