/*
 * Carries progress between the key-value store and the cloud record. GetUploadString gathers the
 * stored values into one JSON text; DealCloudData takes a downloaded text, has CloudRecord::Parse
 * check it, and compares versions to upload, apply or do nothing. Ownership travels as strings of
 * flags and counters as a comma list, both matched to their keys by position, so reordering a key
 * list would change the meaning of records already saved.
 */
#include "framework/save/GamePlayData.h"

#include <algorithm>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "framework/audio/ResourceManager.h"
#include "framework/events/EventStringEnum.h"
#include "framework/save/ArchiveData.h"
#include "framework/save/CloudRecord.h"
#include "framework/save/MoneyMath.h"
#include "frontend/garage/WeaponManager.h"
#include "frontend/tracks/TracksManager.h"
#include "frontend/widgets/SaveStore.h"
#include "services/online/PlayGamesServicesManager.h"

namespace {
engine::KeyValueStore& store() { return engine::App::current().store(); }

// Builds "shirt1Purchased" to "shirt10Purchased"; the number decides the character's place in the
// record.
std::vector<std::string> shirtKeys() {
    std::vector<std::string> keys;
    for (int n = 1; n <= GamePlayData::shirtsCount; ++n) keys.push_back("shirt" + std::to_string(n) + "Purchased");
    return keys;
}

// A key that was never written counts as not owned. With only grey and red bought, the bike
// colours give "10100".
template <class Keys>
std::string ownershipString(const Keys& keys) {
    std::string out;
    for (const std::string& key : keys) out += store().getString(key, "") == "true" ? '1' : '0';
    return out;
}

template <class Keys>
void setOwnership(const Keys& keys, const std::string& flags) {
    // Without this return an empty text would run through the loop and set every key to "false",
    // wiping what the player owns.
    if (flags.empty()) return;
    std::size_t i = 0;
    for (const std::string& key : keys) {
        // The length is tested before the character is read, so a short text is fine: "101" on the
        // five bike colours sets grey and red to "true" and blue, orange and black to "false".
        store().setString(key, i < flags.size() && flags[i] != '0' ? "true" : "false");
        ++i;
    }
}

// A text member as JSON writes it: quoted, with quotes, backslashes and control characters
// escaped, and bytes that are not UTF-8 replaced, so the record always parses back.
std::string quoted(const std::string& value) {
    return nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void uploadLocalState() {
    if (PlayGamesServicesManager::Instance) PlayGamesServicesManager::Instance->SaveToCloud();
}

// Without a WeaponManager the bike limit stays unset, and Parse then skips the count check.
CloudRecord::Limits recordLimits() {
    CloudRecord::Limits limits;
    if (WeaponManager::Instance) limits.bikes = WeaponManager::Instance->weapons.size();
    limits.avatars = static_cast<int>(ResourceManager::GetInstance().GetHeadSprites().size());
    return limits;
}

// Expects a record that Parse has accepted, and overwrites local values without comparing them.
// Saving and the events come last, so listeners run when all the values are in place.
void apply(const CloudRecord& record) {
    ArchiveData& archive = ArchiveData::GetInstance();
    store().setString("weapon", record.moto);
    if (WeaponManager::Instance) WeaponManager::Instance->InitWeapon();
    archive.SetPlayerMoney(record.cash);
    store().setInt("Killed_Opponent", record.killNum);
    archive.SetSelfHeadSpriteIndex(record.headIndex);
    TracksManager::SetUnlockedLevelsString(record.unlockedLevels);
    GamePlayData::SetBikeColorString(record.bikeColor);
    GamePlayData::SetShirtColorString(record.shirts);
    GamePlayData::SetColdWeaponString(record.coldWeapon);
    GamePlayData::SetThermalWeaponString(record.thermalWeapon);
    GamePlayData::SetOwnedAssetString(record.asset);
    GamePlayData::SetRiderString(record.riders);
    // Takes the record's own version instead of counting up, so the two sides are level and the
    // same record arriving again causes neither an upload nor another apply.
    archive.SetLocalSavedVersion(record.savedDataVersion);
    store().setInt("AccumulateWatchedVideo", record.accumulateAds);
    // Only 1 means purchased; any other integer is stored as "false".
    store().setString("infinityBulletPurchased", record.infinityBullet == 1 ? "true" : "false");
    // The accessors of ArchiveData do not ask the store to save, so one call here covers all the
    // writes above.
    SaveStore();
    EventStringEnum::OnSelfInfoChanged.raise();
    // SetPlayerMoney changes the balance without an event, so the change is announced here.
    EventStringEnum::OnMoneyNumChanged.raise(0);
}
}  // namespace

void GamePlayData::AddLocalDataVersion() {
    ArchiveData& archive = ArchiveData::GetInstance();
    // The sum is made in 64 bits and clamped, so a version of 2147483647 stays there instead of
    // wrapping to a negative one that would lose to any cloud copy.
    archive.SetLocalSavedVersion(money_math::clamped(static_cast<long long>(archive.GetLocalSavedVersion()) + 1));
}

// The JSON is put together by hand, so each text value has to go through quoted(). Parse refuses a
// record that lacks any member it reads, so a member dropped here would make the uploaded record
// unreadable later.
std::string GamePlayData::GetUploadString() {
    ArchiveData& archive = ArchiveData::GetInstance();
    const auto member = [](const char* name) { return std::string("\"") + name + "\":"; };
    std::string out = "{";
    // A stored version of 0 goes up as 1 while the store keeps its 0, so that record would later
    // count as newer than the same local state.
    out += member(savedDataVersion) + std::to_string(std::max(archive.GetLocalSavedVersion(), 1)) + ", ";
    out += member(moto) + quoted(store().getString("weapon", "")) + ",";
    out += member(cash) + std::to_string(archive.GetPlayerMoney()) + ", ";
    out += member(headIndex) + std::to_string(archive.GetSelfHeadSpriteIndex()) + ",";
    out += member(unlockedLevelsProp) + quoted(TracksManager::GetUnlockedLevelsString()) + ",";
    out += member(bikeColorProp) + quoted(GetBikeColorString()) + ",";
    out += member(shirtsProp) + quoted(GetShirtColorString()) + ",";
    out += member(coldWeaponProp) + quoted(GetColdWeaponString()) + ",";
    out += member(thermalWeaponProp) + quoted(GetThermalWeaponString()) + ",";
    out += member(assetProp) + quoted(GetOwnedAssetString()) + ",";
    out += member(accumulateAdsProp) + std::to_string(store().getInt("AccumulateWatchedVideo", 0)) + ",";
    out += member(infinityBulletProp) + (store().getString("infinityBulletPurchased", "") == "true" ? "1" : "0") + ",";
    out += member(ridersProp) + quoted(GetRiderString()) + ",";
    out += member(killNum) + std::to_string(store().getInt("Killed_Opponent", 0));
    out += "}";
    return out;
}

void GamePlayData::DealCloudData(const std::string& resultData) {
    const int local = ArchiveData::GetInstance().GetLocalSavedVersion();
    if (resultData.empty()) {
        engine::Log::info("SavedData" + std::string(40, ' ') + "1");
        uploadLocalState();
        return;
    }
    std::string why;
    // The check comes before the versions are compared, so a refused record cannot trigger an
    // upload over the cloud copy.
    const std::optional<CloudRecord> record = CloudRecord::Parse(resultData, recordLimits(), why);
    if (!record) {
        // Outside input: nothing of it is kept, and the cloud copy stays as it is.
        engine::Log::error("DealCloudData: cloud record refused: " + why);
        return;
    }
    const int cloud = record->savedDataVersion;
    engine::Log::info("DealCloudData localVersion " + std::to_string(local) + "   savedVersion  " + std::to_string(cloud));
    // Local 9 against cloud 7 uploads and then leaves at the next line; 7 against 7 does nothing;
    // 5 against 7 goes on to apply. Without the second test the older record would be applied
    // right after the upload.
    if (local > cloud) uploadLocalState();
    if (local >= cloud) return;
    apply(*record);
}

std::string GamePlayData::GetBikeColorString() { return ownershipString(bikeColorsPrefs); }
void GamePlayData::SetBikeColorString(const std::string& bikeColors) { setOwnership(bikeColorsPrefs, bikeColors); }
// The shirt keys are numbered, not listed, so both shirt methods build the list afresh on each
// call.
std::string GamePlayData::GetShirtColorString() { return ownershipString(shirtKeys()); }
void GamePlayData::SetShirtColorString(const std::string& shirtColors) { setOwnership(shirtKeys(), shirtColors); }
std::string GamePlayData::GetColdWeaponString() { return ownershipString(coldWeaponsPrefs); }
void GamePlayData::SetColdWeaponString(const std::string& coldWeapon) { setOwnership(coldWeaponsPrefs, coldWeapon); }
std::string GamePlayData::GetThermalWeaponString() { return ownershipString(thermalWeaponsPrefs); }
void GamePlayData::SetThermalWeaponString(const std::string& thermalWeapon) {
    setOwnership(thermalWeaponsPrefs, thermalWeapon);
}
std::string GamePlayData::GetRiderString() { return ownershipString(ridersPrefs); }
void GamePlayData::SetRiderString(const std::string& riders) { setOwnership(ridersPrefs, riders); }

std::string GamePlayData::GetOwnedAssetString() {
    std::string out;
    for (const std::string& key : assetPrefs) {
        // Each number adds at least one digit, so `out` is empty only before the first counter,
        // and no comma leads the text.
        if (!out.empty()) out += ',';
        out += std::to_string(store().getInt(key, 0));
    }
    return out;
}

void GamePlayData::SetOwnedAssetString(const std::string& ownedAsset) {
    std::size_t start = 0;
    for (const std::string& key : assetPrefs) {
        // Ends the loop once the text has run out. With "4,2" the second part moves `start` to 4,
        // past the length of 3, so the remaining counters keep their values.
        if (start > ownedAsset.size()) return;
        std::size_t comma = ownedAsset.find(',', start);
        if (comma == std::string::npos) comma = ownedAsset.size();
        const std::optional<int> value = ParseRecordInteger(std::string_view(ownedAsset).substr(start, comma - start));
        // An empty part, as after the comma in "4,", gives no value and is skipped like a negative
        // one.
        if (value && *value >= 0) store().setInt(key, *value);
        start = comma + 1;
    }
}
