#pragma once
#include <map>
#include <memory>
#include <string>

#include "framework/startup/WeaponMessage.h"

// Run-time state shared by the screens and the rides: the chosen map and level, the weapon
// trial and the weapon description table. One for the run.
class GameConst {
public:
    static GameConst& GetInstance();
    static inline std::unique_ptr<GameConst> instance;

    int enemyStartCount = 7;
    int enemyMaxCount = 26;
    bool SolderAssit = false;
    bool isGameEnd = false;
    // "ChooseMapBtn" + the map's index.
    std::string currentMapName;
    int currentMapLevel = 1;
    bool isTryWeapon = false;
    bool isTryWeaponOwn = false;
    int isTryWeaponIndex = 0;

    const std::map<std::string, WeaponMessage>& WeaponMessageDeci() const { return weaponMessageDeci; }
    // The first entry for a name wins.
    void AddWeaponMessageDeci(const WeaponMessage& wm);

    std::string GetSceneName() const;
    // The levels of the maps before `mapIndex`, each as the archive holds it.
    int DownMapIndexUnlockLevelNum(int mapIndex) const;
    bool CheckIsLocked(int mapIndex) const;

private:
    std::map<std::string, WeaponMessage> weaponMessageDeci;
};
