#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Listeners.h"

class GameRecords;

// The older flow's player record: its own coin balance under "money", the guns, ammunition,
// medikits and bombs it bought, and the furthest level reached on each of three maps (0 to 2).
// One per run: Instance finds it or makes it on an object of its own kept across scene loads.
// Every change is saved at once.
class Player : public engine::Component {
public:
    static inline const char* const kHolderName = "PlayerHandler";
    static constexpr int kStartMoney = 500;
    static constexpr int kStartMedikits = 2;
    static constexpr int kGunRounds = 10;
    static constexpr int kMedikitId = 101;
    static constexpr int kBombId = 102;
    static constexpr int kMaps = 3;

    static inline engine::Ref<Player> _instance;
    static Player& Instance();

    int Money = 0;
    int _level1Max = 0;
    int _level2Max = 0;
    int _level3Max = 0;

    // Spends `moneyUse` coins (a negative amount pays in), saves and raises MONEYCHANGED.
    void UseMoney(int moneyUse);

    int Gun2Active() const;
    void SetGun2Active(int active);
    int Gun2Ammo() const;
    void SetGun2Ammo(int ammo);
    int Gun3Active() const;
    void SetGun3Active(int active);
    int Gun3Ammo() const;
    void SetGun3Ammo(int ammo);
    int Bomb() const;
    void SetBomb(int bombs);
    int lpmi() const;
    void Setlpmi(int mapIndex);
    int Medikit() const;
    void SetMedikit(int medikits);

    // Gun 2 or 3, active with a full load; any other id buys nothing.
    void BuyGun(int id);
    // Adds to gun 2's or gun 3's rounds, the medikits (101) or the bombs (102).
    void BuyGunAmmo(int id, int count);
    int GetMaterialCount(int id) const;
    bool IsGunActived(int id) const;

    // The furthest level reached on a map; raised only, never lowered.
    int LevelMax(int map) const;
    void SetLevelMax(int map, int level);
    bool IsLevelUnlocked(int map, int level) const;
    int GetSceneCurrentLevel(int map) const;

    // Pays the time left into both wallets and records a completed level.
    void OnGameFinish(const GameRecords& records);

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    int* levelRecord(int map);
    const int* levelRecord(int map) const;

    bool isCopy_ = false;
    engine::ListenerId moneyUsed_ = 0;
};
