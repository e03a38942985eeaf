/*
 * Holds the one GameConst, made on first use, and works out the scene for the chosen map and
 * whether a map is still locked, reading level progress from ArchiveData on each call.
 */
#include "framework/startup/GameConst.h"

#include <algorithm>
#include <climits>

#include "engine/core/Statics.h"
#include "framework/save/ArchiveData.h"
#include "framework/startup/GameConfig.h"

namespace {
// After a reset the next GetInstance builds a fresh object with default values, so references from
// before must not be kept.
const engine::StaticReset resetGameConst{[] { GameConst::instance.reset(); }};
}

GameConst& GameConst::GetInstance() {
    if (!instance) instance = std::make_unique<GameConst>();
    return *instance;
}

void GameConst::AddWeaponMessageDeci(const WeaponMessage& wm) { weaponMessageDeci.emplace(wm.weaponName, wm); }

std::string GameConst::GetSceneName() const {
    if (currentMapName == "ChooseMapBtn2") return "Level1";
    if (currentMapName == "ChooseMapBtn3") return "Summer_3_day";
    if (currentMapName == "ChooseMapBtn4") return "sence_03";
    if (currentMapName == "ChooseMapBtn5") return "sence_04";
    return "MotoGame";
}

int GameConst::DownMapIndexUnlockLevelNum(int mapIndex) const {
    // Summed in 64 bits and clamped on return; a `mapIndex` of 1 or less gives 0.
    long long sum = 0;
    for (int i = 1; i < mapIndex; ++i) sum += ArchiveData::GetInstance().GetMapLevel("ChooseMapBtn" + std::to_string(i));
    return static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}

bool GameConst::CheckIsLocked(int mapIndex) const {
    if (ArchiveData::GetInstance().GetIsUnLockedNum("ChooseMapBtn" + std::to_string(mapIndex)) == 1 || mapIndex < 6)
        return false;
    // Half of all the levels on the earlier maps: map 6 needs 20 * 5 / 2 = 50.
    const long long needed = static_cast<long long>(GameConfig::eachMapLevelCount) * (mapIndex - 1LL) / 2;
    return DownMapIndexUnlockLevelNum(mapIndex) < needed;
}
