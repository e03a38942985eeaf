#pragma once
#include <array>
#include <map>
#include <string>

#include "framework/legacy/GameStatu.h"

// Run-time values of the older flow. The per-map counts are kept only in memory, and nothing
// stores any, so every map reports no levels.
struct GameValue {
    static inline std::string s_CurrentSceneName;
    static inline int mapId = -1;
    static inline int level = -1;
    static inline int maxLevelPerMap = 40;
    static inline std::array<int, 3> MapLevelConfig{40, 40, 40};
    static inline std::map<int, int> MapLevels;
    static inline std::map<int, int> MapEnemyCount;
    static inline std::map<int, int> MapEnemyMaxCount;
    static inline int moneyPerTimeLeft = 5;
    static inline GameStatu staus = GameStatu::Init;

    static constexpr int kDefaultMaxEnemies = 8;

    static int GetMapLevelCount(int mapid);
    static void SetMapLevelCount(int mapid, int count);
    static int GetMapEnemiesStartCount(int mapId);
    static void SetMapEnemiesStartCount(int mapId, int count);
    static int GetMapMaxEnemiesCount(int mapId);
    static void SetMapMaxEnemiesCount(int mapId, int count);
    // The level is the map's last one or beyond it.
    static bool IsMapLastLevel(int mapId, int level);
};
