#pragma once
#include <memory>
#include <string>

// The one access point to the values the framework keeps in the key-value store. Each accessor
// fixes its key, type and default; nothing is cached, and nothing here asks the store to save.
class ArchiveData {
public:
    static ArchiveData& GetInstance();
    static inline std::unique_ptr<ArchiveData> instance;

    std::string GetPlayerTryWeaponName() const;
    void SetPlayerTryWeaponName(const std::string& weaponName = "null");
    int GetFirstWeaponIndex() const;
    void SetFirstWeaponIndex(int index);
    void SetChooseMapName(const std::string& mapName);
    std::string GetChooseMapName() const;
    // The key is the map name itself, with no prefix.
    void SetMapLevel(const std::string& MapName, int MapIndex);
    int GetMapLevel(const std::string& MapName) const;
    int GetExtraTime() const;
    void SetExtraTime(int time);
    int GetTimeMode() const;
    void SetTimeMode(int mode);
    int GetWeatherMode() const;
    void SetWeatherMode(int mode);
    int GetIsUnLockedNum(const std::string& mapName) const;
    void SetIsUnLockedNum(const std::string& mapName, int num = 1);
    // Changes the balance silently: no event, no version change.
    void SetPlayerMoney(int num);
    int GetPlayerMoney() const;
    // Spends `moneyUse` coins (a negative amount pays in), raises the wallet event with the old
    // balance and raises the local save version.
    void UseMoney(int moneyUse);
    int GetHeadshotNum() const;
    void SetHeadshotNum(int num);
    int GetKillNum() const;
    void SetKillNum(int num);
    void SetSelfCountryCode(const std::string& countryCode);
    std::string GetSelfCountryCode() const;
    void SetSensivityValue(float value);
    float GetSensivityValue() const;
    void SetControlMode(int id);
    int GetControlMode() const;
    void SetBloodColor(int id);
    int GetBloodColor() const;
    void SetMusicIsOn(bool isOn);
    bool GetMusicIsOn() const;
    void SetSoundIsOn(bool isOn);
    bool GetSoundIsOn() const;
    void SetProModeIsOn(bool isOn);
    bool GetProModeIsOn() const;
    void SetWeatherIsOn(bool isOn);
    bool GetWeatherIsOn() const;
    void SetIsRateUsFiveStars(int isRated);
    int GetIsRateUsFiveStars() const;
    int GetIsNeedDownLoadLeaderboard() const;
    void SetIsNeedDownLoadLeaderboard(int num);
    int GetPassedLevels(const std::string& map) const;
    void SetPassedLevels(const std::string& map, int pass);
    int GetLocalSavedVersion() const;
    void SetLocalSavedVersion(int num);
    // -1 means no avatar chosen.
    int GetSelfHeadSpriteIndex() const;
    void SetSelfHeadSpriteIndex(int headIndex);
    int GetGameCameraMode() const;
    void SetGameCameraMode(int mode);
    std::string GetSelfName() const;
    void SetSelfName(const std::string& name);
    int GetGrenadeNum() const;
    void SetGrenadeNum(int num);
    int GetHealthNum() const;
    void SetHealthNum(int num);

    // The open door for keys without an accessor of their own.
    void SetLocalArchiveData(const std::string& key, int value);
    void SetLocalArchiveData(const std::string& key, float value);
    void SetLocalArchiveData(const std::string& key, const std::string& value);
    int GetLocalArchiveData(const std::string& key, int defaultValue) const;
    float GetLocalArchiveData(const std::string& key, float defaultValue) const;
    std::string GetLocalArchiveData(const std::string& key, const std::string& defaultValue) const;
    void DeletePrefsValue(const std::string& userName);
};
