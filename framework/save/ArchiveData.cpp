/*
 * Maps the player's saved settings, counts and progress to keys in the application's key-value
 * store. The object caches nothing: getters read the store each time and supply the default for a
 * missing key, while setters go through the write helper, which logs a refusal instead of passing
 * it on. UseMoney adds to this an event and a new local data version, which a plain SetPlayerMoney
 * does not.
 */
#include "framework/save/ArchiveData.h"

#include <exception>

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "framework/events/EventStringEnum.h"
#include "framework/save/GamePlayData.h"
#include "framework/save/MoneyMath.h"

namespace {
const engine::StaticReset resetArchive{[] { ArchiveData::instance.reset(); }};

engine::KeyValueStore& store() { return engine::App::current().store(); }

// A write always succeeds from the caller's view: when the store refuses a value (NaN, say), the
// refusal is logged and the key keeps what it held.
template <class Write>
void write(const std::string& key, Write&& doWrite) {
    // Only exceptions derived from std::exception are absorbed; anything else still reaches the
    // caller.
    try {
        doWrite(store());
    } catch (const std::exception& e) {
        engine::Log::error("archive: \"" + key + "\" keeps its value: " + e.what());
    }
}
void setInt(const std::string& key, int value) {
    write(key, [&](engine::KeyValueStore& s) { s.setInt(key, value); });
}
void setFloat(const std::string& key, float value) {
    write(key, [&](engine::KeyValueStore& s) { s.setFloat(key, value); });
}
void setString(const std::string& key, const std::string& value) {
    write(key, [&](engine::KeyValueStore& s) { s.setString(key, value); });
}

// Flags are the integers 1 and 0; anything but exactly 1 reads as off.
bool getFlag(const std::string& key, bool fallback) { return store().getInt(key, fallback ? 1 : 0) == 1; }
void setFlag(const std::string& key, bool on) { setInt(key, on ? 1 : 0); }
}  // namespace

ArchiveData& ArchiveData::GetInstance() {
    if (!instance) instance = std::make_unique<ArchiveData>();
    return *instance;
}

// The default is the four-letter text "null", not an empty string, so callers must compare with
// that word to find that no weapon is on trial.
std::string ArchiveData::GetPlayerTryWeaponName() const { return store().getString("TryWeaponString", "null"); }
void ArchiveData::SetPlayerTryWeaponName(const std::string& weaponName) { setString("TryWeaponString", weaponName); }
int ArchiveData::GetFirstWeaponIndex() const { return store().getInt("FirstWeapon", 1); }
void ArchiveData::SetFirstWeaponIndex(int index) { setInt("FirstWeapon", index); }
void ArchiveData::SetChooseMapName(const std::string& mapName) { setString("ChooseMapName", mapName); }
std::string ArchiveData::GetChooseMapName() const { return store().getString("ChooseMapName", ""); }
// The bare map name is the key, with no prefix, so a map must not be named like another key here,
// such as "KillNum". A map without a record reads as level 1.
void ArchiveData::SetMapLevel(const std::string& MapName, int MapIndex) { setInt(MapName, MapIndex); }
int ArchiveData::GetMapLevel(const std::string& MapName) const { return store().getInt(MapName, 1); }
int ArchiveData::GetExtraTime() const { return store().getInt("ExtraTime", 0); }
void ArchiveData::SetExtraTime(int time) { setInt("ExtraTime", time); }
int ArchiveData::GetTimeMode() const { return store().getInt("TimeMode", 0); }
void ArchiveData::SetTimeMode(int mode) { setInt("TimeMode", mode); }
int ArchiveData::GetWeatherMode() const { return store().getInt("WeatherMode", 0); }
void ArchiveData::SetWeatherMode(int mode) { setInt("WeatherMode", mode); }
// One key per map, for example "IsCostMapss_desert". The odd spelling is part of the saved data:
// changing it would make existing records read as 0.
int ArchiveData::GetIsUnLockedNum(const std::string& mapName) const { return store().getInt("IsCostMapss_" + mapName, 0); }
void ArchiveData::SetIsUnLockedNum(const std::string& mapName, int num) { setInt("IsCostMapss_" + mapName, num); }

void ArchiveData::SetPlayerMoney(int num) { setInt("PlayerMoney", money_math::clamped(num)); }
int ArchiveData::GetPlayerMoney() const { return store().getInt("PlayerMoney", 0); }

// A negative amount pays in. With 100 coins, UseMoney(30) stores 70 and raises the event with 100,
// the balance before the change, so a listener must read the new one from GetPlayerMoney.
void ArchiveData::UseMoney(int moneyUse) {
    const int old = GetPlayerMoney();
    // Subtracted as long long because the result can leave the int range: 2000000000 coins and a
    // use of -1000000000 make 3000000000, which must reach the clamp unwrapped.
    SetPlayerMoney(money_math::clamped(static_cast<long long>(old) - moneyUse));
    try {
        EventStringEnum::OnMoneyNumChanged.raise(old);
    } catch (...) {
        // A signature clash on the bus must not cost the cloud copy this change.
        GamePlayData::AddLocalDataVersion();
        // Listeners' exceptions still go on to the caller, but by now the balance is stored and
        // the version raised, so a caller that tries again would spend twice.
        throw;
    }
    GamePlayData::AddLocalDataVersion();
}

int ArchiveData::GetHeadshotNum() const { return store().getInt("HeadshotNum", 0); }
void ArchiveData::SetHeadshotNum(int num) { setInt("HeadshotNum", num); }
int ArchiveData::GetKillNum() const { return store().getInt("KillNum", 0); }
void ArchiveData::SetKillNum(int num) { setInt("KillNum", num); }
void ArchiveData::SetSelfCountryCode(const std::string& countryCode) { setString("SelfCountryCode", countryCode); }
std::string ArchiveData::GetSelfCountryCode() const { return store().getString("SelfCountryCode", ""); }
void ArchiveData::SetSensivityValue(float value) { setFloat("Sensivity", value); }
float ArchiveData::GetSensivityValue() const { return store().getFloat("Sensivity", 0.5f); }
void ArchiveData::SetControlMode(int id) { setInt("ControlMode", id); }
int ArchiveData::GetControlMode() const { return store().getInt("ControlMode", 1); }
void ArchiveData::SetBloodColor(int id) { setInt("BloodColor", id); }
int ArchiveData::GetBloodColor() const { return store().getInt("BloodColor", 0); }
void ArchiveData::SetMusicIsOn(bool isOn) { setFlag("IsMusicOn", isOn); }
// The fallback decides what a new player gets: music, sound and weather start on, pro mode starts
// off.
bool ArchiveData::GetMusicIsOn() const { return getFlag("IsMusicOn", true); }
void ArchiveData::SetSoundIsOn(bool isOn) { setFlag("IsSoundOn", isOn); }
bool ArchiveData::GetSoundIsOn() const { return getFlag("IsSoundOn", true); }
void ArchiveData::SetProModeIsOn(bool isOn) { setFlag("IsProModeOn", isOn); }
bool ArchiveData::GetProModeIsOn() const { return getFlag("IsProModeOn", false); }
void ArchiveData::SetWeatherIsOn(bool isOn) { setFlag("IsWeatherOn", isOn); }
bool ArchiveData::GetWeatherIsOn() const { return getFlag("IsWeatherOn", true); }
void ArchiveData::SetIsRateUsFiveStars(int isRated) { setInt("isRated", isRated); }
// GameController's rating prompt appears only while this is 0, so storing any other number ends
// it.
int ArchiveData::GetIsRateUsFiveStars() const { return store().getInt("isRated", 0); }
int ArchiveData::GetIsNeedDownLoadLeaderboard() const { return store().getInt("IsNeedDownLoadLeaderboard", 0); }
void ArchiveData::SetIsNeedDownLoadLeaderboard(int num) { setInt("IsNeedDownLoadLeaderboard", num); }
// The map name follows the prefix directly: "desert" is kept under "PassedLevelsdesert", apart
// from the level that GetMapLevel reads under the bare name.
int ArchiveData::GetPassedLevels(const std::string& map) const { return store().getInt("PassedLevels" + map, 0); }
void ArchiveData::SetPassedLevels(const std::string& map, int pass) { setInt("PassedLevels" + map, pass); }
int ArchiveData::GetLocalSavedVersion() const { return store().getInt("SavedDataVersion", 0); }
void ArchiveData::SetLocalSavedVersion(int num) { setInt("SavedDataVersion", num); }
// -1 stands for no stored choice, so check for it before using the result as an index.
int ArchiveData::GetSelfHeadSpriteIndex() const { return store().getInt("SelfHeadIndex", -1); }
void ArchiveData::SetSelfHeadSpriteIndex(int headIndex) { setInt("SelfHeadIndex", headIndex); }
int ArchiveData::GetGameCameraMode() const { return store().getInt("GameCameraMode", 1); }
void ArchiveData::SetGameCameraMode(int mode) { setInt("GameCameraMode", mode); }
std::string ArchiveData::GetSelfName() const { return store().getString("SelfName", "Skarrow"); }
void ArchiveData::SetSelfName(const std::string& name) { setString("SelfName", name); }
// A new player starts with one grenade, and below with one health item, because the default for a
// missing key is 1. A stored 0 stays 0.
int ArchiveData::GetGrenadeNum() const { return store().getInt("CsShootGrenadeNum", 1); }
void ArchiveData::SetGrenadeNum(int num) { setInt("CsShootGrenadeNum", money_math::clamped(num)); }
int ArchiveData::GetHealthNum() const { return store().getInt("CsShootHealthNum", 1); }
void ArchiveData::SetHealthNum(int num) { setInt("CsShootHealthNum", money_math::clamped(num)); }

// The value's type picks the overload and so the kind of entry written. An int or bool goes to
// setInt and a float to setFloat, while a double fits both equally and does not compile. The key
// is used as given, so writing "PlayerMoney" here skips the clamp in SetPlayerMoney.
void ArchiveData::SetLocalArchiveData(const std::string& key, int value) { setInt(key, value); }
void ArchiveData::SetLocalArchiveData(const std::string& key, float value) { setFloat(key, value); }
void ArchiveData::SetLocalArchiveData(const std::string& key, const std::string& value) { setString(key, value); }
// The default's type picks the overload and the return type, so pass one of the same type that was
// stored under the key.
int ArchiveData::GetLocalArchiveData(const std::string& key, int defaultValue) const { return store().getInt(key, defaultValue); }
float ArchiveData::GetLocalArchiveData(const std::string& key, float defaultValue) const {
    return store().getFloat(key, defaultValue);
}
std::string ArchiveData::GetLocalArchiveData(const std::string& key, const std::string& defaultValue) const {
    return store().getString(key, defaultValue);
}
// The argument is the key itself; afterwards its getter gives the default again. This call does
// not go through the write helper, so an exception from the store reaches the caller.
void ArchiveData::DeletePrefsValue(const std::string& userName) { store().deleteKey(userName); }
