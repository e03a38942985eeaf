/*
 * Answers per-map counts with a default for maps that have none, and puts the shared values back
 * to their initial state on a reset.
 */
#include "framework/legacy/GameValue.h"

#include "engine/core/Statics.h"

namespace {
// Repeats the initial values of the header; change both together, or a reset differs from a fresh
// start.
const engine::StaticReset resetGameValue{[] {
    GameValue::s_CurrentSceneName.clear();
    GameValue::mapId = -1;
    GameValue::level = -1;
    GameValue::maxLevelPerMap = 40;
    GameValue::MapLevelConfig = {40, 40, 40};
    GameValue::MapLevels.clear();
    GameValue::MapEnemyCount.clear();
    GameValue::MapEnemyMaxCount.clear();
    GameValue::moneyPerTimeLeft = 5;
    GameValue::staus = GameStatu::Init;
}};

// Uses find because operator[] would insert an entry for each map merely asked about.
int stored(const std::map<int, int>& counts, int map, int fallback) {
    const auto it = counts.find(map);
    return it == counts.end() ? fallback : it->second;
}
}  // namespace

int GameValue::GetMapLevelCount(int mapid) { return stored(MapLevels, mapid, 0); }
void GameValue::SetMapLevelCount(int mapid, int count) { MapLevels[mapid] = count; }
int GameValue::GetMapEnemiesStartCount(int mapId) { return stored(MapEnemyCount, mapId, 0); }
void GameValue::SetMapEnemiesStartCount(int mapId, int count) { MapEnemyCount[mapId] = count; }
int GameValue::GetMapMaxEnemiesCount(int mapId) { return stored(MapEnemyMaxCount, mapId, kDefaultMaxEnemies); }
void GameValue::SetMapMaxEnemiesCount(int mapId, int count) { MapEnemyMaxCount[mapId] = count; }
// With 40 levels, 40 is the last and 39 is not; without a stored count, level 1 already passes as
// 0 <= 1.
bool GameValue::IsMapLastLevel(int mapId, int level) { return GetMapLevelCount(mapId) <= level; }
