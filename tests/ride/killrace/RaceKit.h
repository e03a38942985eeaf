#pragma once
// A kill race written into the store as the game writes it, with times relative to the wall clock.
#include <string>
#include <vector>

#include "engine/store/KeyValueStore.h"
#include "platform/DateText.h"
#include "platform/Platform.h"

namespace racekit {

inline std::string at(double secondsFromNow) {
    return platform::formatDateTime(platform::addSeconds(platform::now(), secondsFromNow));
}

struct Opponent {
    int head;
    int kills;
    double since;  // seconds from now of its stored time
};

inline std::string opponentsText(const std::vector<Opponent>& opponents) {
    std::string text;
    for (const Opponent& o : opponents) {
        if (!text.empty()) text += ',';
        text += std::to_string(o.head);
        text += ',';
        text += std::to_string(o.kills);
        text += ',';
        text += at(o.since);
    }
    return text;
}

// A race ending `finish` seconds from now, the player with `kills`.
inline void seed(engine::KeyValueStore& store, double finish, const std::vector<Opponent>& opponents, int kills) {
    store.setString("TimeRace_Finish_Time", at(finish));
    store.setString("TimeRace_FakePlayers_Data", opponentsText(opponents));
    store.setInt("TimeRace_Kills", kills);
    store.setString("TimeRace_LastUpdateTime", at(0));
}

inline bool raceKept(engine::KeyValueStore& store) {
    for (const char* key : {"TimeRace_Finish_Time", "TimeRace_FakePlayers_Data", "TimeRace_Kills", "TimeRace_LastUpdateTime"})
        if (!store.hasKey(key)) return false;
    return true;
}

inline bool raceGone(engine::KeyValueStore& store) {
    for (const char* key : {"TimeRace_Finish_Time", "TimeRace_FakePlayers_Data", "TimeRace_Kills", "TimeRace_LastUpdateTime"})
        if (store.hasKey(key)) return false;
    return true;
}

// Opponents of fixed scores whose times are the race's end: nothing grows.
inline std::vector<Opponent> still(std::vector<int> kills, double finish) {
    std::vector<Opponent> list;
    for (std::size_t i = 0; i < kills.size(); ++i) list.push_back({static_cast<int>(i), kills[i], finish});
    return list;
}

}  // namespace racekit
