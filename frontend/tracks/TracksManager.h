#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
}
class TrackItem;

// The six tracks of sixteen levels, numbered globally 1..96, and the keys of their unlocks for
// the whole game: "levels", "level<N>Unlocked" ("true"/"false"), "Track<name>Unlocked" (1/0) and
// "SelectedTrack". As a component it is the track list of the lobby's level panel.
class TracksManager : public engine::Component {
public:
    static inline engine::Ref<TracksManager> Instance;

    static constexpr int tracksNumber = 6;
    static constexpr int levelsPerTrack = 16;
    static inline const std::array<std::string, tracksNumber> trackNames{"beach", "city", "desert",
                                                                          "town",  "port", "canyon"};

    static std::string LevelUnlockedKey(int level);
    static std::string TrackUnlockedKey(const std::string& track);
    static bool IsLevelUnlocked(int level);
    static bool IsTrackUnlocked(const std::string& track);

    // The first global level of a track; 1 for any other name, the empty one included.
    static int GetTrackStartLevel(const std::string& track);
    static int GetCurrTrackStartLevel();
    // The track holding a global level; empty outside 1..96.
    static std::string GetTrackOfLevel(int level);
    // 0 when the track's first level is locked, else its highest unlocked level.
    static int GetLastUnlockedLevelOfTrack(const std::string& track);

    // The cloud record's levels text: each track's last unlocked level, joined by ",".
    static std::string GetUnlockedLevelsString();
    // Adds the unlocks of a levels text; it never locks anything and does not save. A part that is
    // not an integer throws std::invalid_argument, leaving earlier tracks' flags written.
    static void SetUnlockedLevelsString(const std::string& levels);
    // Whether SetUnlockedLevelsString may be given the text: each of the first six parts an integer,
    // and a positive one within its own track. Parts past the sixth are not read.
    static bool CheckUnlockedLevelsString(const std::string& levels);

    // One character a track in table order, "1" when unlocked.
    static std::string GetTracksString();
    static void SetTracks(const std::string& tracks);
    static bool IsAllTracksUnlocked();

    // Refreshes every button, then the list's offset.
    void UpdateTracks();
    // Moves the list to show the selected track.
    void SetSelectedTrackPos();

    engine::Ref<engine::RectTransform> rect;
    std::vector<engine::Ref<TrackItem>> tracks;

private:
    void onCreate() override;
    void onStart() override;
    void onDestroy() override;
};
