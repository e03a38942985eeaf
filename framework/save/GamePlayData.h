#pragma once
#include <array>
#include <string>

// The cloud-save record: one JSON text of the player's progress, built from the key-value store
// and applied back to it, and the local save version "SavedDataVersion" that decides which side
// is newer.
class GamePlayData {
public:
    // The record's member names.
    static constexpr const char* savedDataVersion = "SavedDataVersion";
    static constexpr const char* moto = "Moto";
    static constexpr const char* cash = "Cash";
    static constexpr const char* unlockedLevelsProp = "UnlockedLevels";
    static constexpr const char* bikeColorProp = "BikeColor";
    static constexpr const char* shirtsProp = "Shirts";
    static constexpr const char* coldWeaponProp = "ColdWeapon";
    static constexpr const char* thermalWeaponProp = "ThermalWeapon";
    static constexpr const char* assetProp = "Asset";
    static constexpr const char* accumulateAdsProp = "AccumulateAds";
    static constexpr const char* infinityBulletProp = "InfinityBullet";
    static constexpr const char* ridersProp = "Riders";
    static constexpr const char* killNum = "KillNum";
    static constexpr const char* headIndex = "HeadIndex";

    // Ownership keys, each "true" when owned, in the order of their characters in the record.
    static inline const std::array<std::string, 5> bikeColorsPrefs{"greyPurchased", "bluePurchased", "redPurchased",
                                                                   "orangePurchased", "blackPurchased"};
    static inline const std::array<std::string, 8> thermalWeaponsPrefs{
        "longPistolPurchased", "shotgunPurchased",       "subMGunPurchased", "longSubMGunPurchased",
        "rifflePurchased",     "hybridGunPurchased",     "sniperRifflePurchased", "missilePurchased"};
    static constexpr int shirtsCount = 10;
    static inline const std::array<std::string, 8> coldWeaponsPrefs{
        "crowbarPurchased", "doubleAxePurchased", "stickPurchased", "pipePurchased",
        "hammerPurchased",  "shovelPurchased",    "swordPurchased", "hugeAxePurchased"};
    static inline const std::array<std::string, 1> ridersPrefs{"fatRiderPurchased"};
    // The consumable counters, in the order of the record's "Asset" text.
    static inline const std::array<std::string, 7> assetPrefs{"boosts", "helmets", "timers", "shields",
                                                              "ammos",  "missile", "Tickets"};

    // "SavedDataVersion" + 1; every change the cloud copy should receive calls it.
    static void AddLocalDataVersion();
    // The record of the store as it is now.
    static std::string GetUploadString();
    // A downloaded record: an empty one, or one older than the local state, makes the local state
    // go up; a newer one replaces the local values. A record that fails its checks changes nothing.
    static void DealCloudData(const std::string& resultData);
    // A bike purchase calls it; the cloud copy follows at the next sign-in.
    static void SaveCloudData() {}

    // One character a key, '1' for "true". The setters write every key of their list: "false" past
    // the end of the text or for a '0', "true" for any other character; an empty text changes nothing.
    static std::string GetBikeColorString();
    static void SetBikeColorString(const std::string& bikeColors);
    static std::string GetShirtColorString();
    static void SetShirtColorString(const std::string& shirtColors);
    static std::string GetColdWeaponString();
    static void SetColdWeaponString(const std::string& coldWeapon);
    static std::string GetThermalWeaponString();
    static void SetThermalWeaponString(const std::string& thermalWeapon);
    static std::string GetRiderString();
    static void SetRiderString(const std::string& riders);
    // The counters joined by ","; setting writes each part of 0 or more to its counter and leaves
    // the others (negative, not a number, or beyond the text's parts) as they are.
    static std::string GetOwnedAssetString();
    static void SetOwnedAssetString(const std::string& ownedAsset);
};
