/*
 * Counts completed rewarded videos in the store and turns that count into unlocks. A click asks
 * AdSourcesManager for a video, and the outcome comes back to OnRewardVideoComplete, which stores
 * the new count and then runs the four grant passes. Each pass covers its whole table, so an
 * unlock that was due earlier is caught up on the next run. The target set by SetCurrReward
 * decides what the label shows and whether BuyTriedWeaponController hears of a grant, not which
 * items are granted.
 */
#include "services/ads/RewardedVideoCounter.h"

#include <algorithm>

#include "engine/core/App.h"
#include "engine/core/Statics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/save/ArchiveData.h"
#include "framework/windows/UIMainController.h"
#include "frontend/garage/WeaponManager.h"
#include "frontend/garage/weaponHandler.h"
#include "frontend/widgets/SaveStore.h"
#include "platform/Callback.h"
#include "services/ads/AdSourcesManager.h"
#include "services/offers/BuyTriedWeaponController.h"

engine::Ref<RewardedVideoCounter> RewardedVideoCounter::Instance;

// Each key is also the store key that reads "true" once the item is owned. A pass scans the whole
// table, so entries need no sorting, and equal thresholds unlock together: the 15th video grants
// both orange and black.
const RewardedVideoCounter::Table RewardedVideoCounter::_WeaponRewardTable{
    {"greyPurchased", 1},        {"bluePurchased", 5},         {"redPurchased", 9},
    {"orangePurchased", 15},     {"blackPurchased", 15},       {"shirt2Purchased", 3},
    {"shirt3Purchased", 7},      {"shirt4Purchased", 12},      {"shirt5Purchased", 20},
    {"shirt6Purchased", 30},     {"shirt7Purchased", 40},      {"shirt8Purchased", 50},
    {"shirt9Purchased", 60},     {"shirt10Purchased", 70},     {"crowbarPurchased", 3},
    {"doubleAxePurchased", 7},   {"stickPurchased", 12},       {"pipePurchased", 20},
    {"hammerPurchased", 30},     {"shovelPurchased", 40},      {"swordPurchased", 50},
    {"hugeAxePurchased", 60},    {"longPistolPurchased", 3},   {"shotgunPurchased", 7},
    {"subMGunPurchased", 12},    {"longSubMGunPurchased", 20}, {"rifflePurchased", 35},
    {"hybridGunPurchased", 50},  {"sniperRifflePurchased", 70}, {"missilePurchased", 85},
};
// This name is handed to WeaponManager, which does the unlocking; it is not used as a store key
// here.
const RewardedVideoCounter::Table RewardedVideoCounter::_BikeRewardTable{{"Classic Bike", 45}};
const RewardedVideoCounter::Table RewardedVideoCounter::_RiderRewardTable{{"fatRiderPurchased", 25}};
// The highest threshold of the four tables, equal to the default _UnlockAllThreshold, so "Unlock
// All" ends with this item.
const RewardedVideoCounter::Table RewardedVideoCounter::_ConsumablesRewardTable{{"infinityBulletPurchased", 99}};

namespace {
const engine::StaticReset resetRewardedVideoCounter{[] { RewardedVideoCounter::Instance.reset(); }};

engine::KeyValueStore& store() { return engine::App::current().store(); }

// Null when the table does not list the key; SetCurrReward uses that to move on to the next table.
// The pointer stays valid because the tables are constant statics.
const int* thresholdIn(const RewardedVideoCounter::Table& table, const std::string& key) {
    const auto at = std::find_if(table.begin(), table.end(), [&](const auto& entry) { return entry.first == key; });
    return at == table.end() ? nullptr : &at->second;
}

bool contains(const std::string& text, const char* word) { return text.find(word) != std::string::npos; }
}  // namespace

void RewardedVideoCounter::onCreate() { Instance = this; }

// A target chosen before the start is kept; only an empty one gets the general label.
void RewardedVideoCounter::onStart() {
    if (_CurrReward.empty()) ResetCounter();
}

void RewardedVideoCounter::onFrame() { UpdateBtnAvail(); }

void RewardedVideoCounter::onDestroy() { engine::clearIfSelf(Instance, this); }

int RewardedVideoCounter::reloadCount() {
    _AccumulateWatchedVideo = store().getInt(kCountKey, 0);
    return _AccumulateWatchedVideo;
}

void RewardedVideoCounter::showCount(int threshold, const char* caption) {
    if (_VideoCounterTxt)
        _VideoCounterTxt->setText(std::to_string(_AccumulateWatchedVideo) + "/" + std::to_string(threshold) + caption);
}

// The caption changes when the count reaches the last threshold: 98 shows "98/99" with "Unlock
// All", 99 shows "99/99" with "Free Coins", since the next video is the first to pay.
void RewardedVideoCounter::ResetCounter() {
    _CurrReward.clear();
    _CurrRewardThreshold = _UnlockAllThreshold;
    reloadCount();
    showCount(_UnlockAllThreshold, _AccumulateWatchedVideo < _UnlockAllThreshold ? "\nUnlock All" : "\nFree Coins");
}

void RewardedVideoCounter::SetCurrReward(const std::string& reward) {
    using Pass = bool (RewardedVideoCounter::*)();
    // Pairs each table with the pass that grants from it, so the table that lists the key also
    // decides how it is unlocked.
    const std::pair<const Table*, Pass> tables[] = {
        {&_WeaponRewardTable, &RewardedVideoCounter::TryGetWeaponReward},
        {&_BikeRewardTable, &RewardedVideoCounter::TryGetBikeReward},
        {&_ConsumablesRewardTable, &RewardedVideoCounter::TryGetConsumablesReward},
        {&_RiderRewardTable, &RewardedVideoCounter::TryGetRiderReward},
    };
    for (const auto& [table, pass] : tables) {
        const int* threshold = thresholdIn(*table, reward);
        if (!threshold) continue;
        // The target must be set before the pass runs, because grant compares what it unlocks with
        // _CurrReward to decide whether the tried-weapon offer is told.
        _CurrReward = reward;
        _CurrRewardThreshold = *threshold;
        reloadCount();
        (this->*pass)();
        // The count decides here, not the result of the pass, which is also false for an item
        // already owned. With 12 videos a sword (50) shows "12/50"; with 50 or more the target is
        // dropped and the general label returns.
        if (_AccumulateWatchedVideo < *threshold) showCount(*threshold, "\nUnlock It");
        else ResetCounter();
        return;
    }
    // A key in none of the tables cannot be earned by videos, so it leaves no target.
    ResetCounter();
}

void RewardedVideoCounter::UseReward(const std::string& key) {
    if (contains(key, "shirt")) {
        // Drops the nine letters of "Purchased": "shirt2Purchased" is stored as "shirt2". The size
        // test keeps the unsigned subtraction from wrapping on a shorter key, which gives an empty
        // string.
        store().setString("shirtColor", key.substr(0, key.size() >= 9 ? key.size() - 9 : 0));
        return;
    }
    for (const char* paint : {"red", "black", "blue", "orange", "grey"})
        if (contains(key, paint)) {
            store().setString("bikeColor", key.substr(0, key.size() >= 9 ? key.size() - 9 : 0));
            return;
        }
    // The position in each list sets the stored selection, counted from 1: longPistolPurchased
    // gives pistolSelect 1, missilePurchased 8. Reordering a list would change which weapon a
    // selection means.
    const char* const guns[] = {"longPistolPurchased", "shotgunPurchased",      "subMGunPurchased",
                                "longSubMGunPurchased", "rifflePurchased",      "hybridGunPurchased",
                                "sniperRifflePurchased", "missilePurchased"};
    const char* const melee[] = {"crowbarPurchased", "doubleAxePurchased", "stickPurchased", "pipePurchased",
                                 "hammerPurchased",  "shovelPurchased",    "swordPurchased", "hugeAxePurchased"};
    for (int i = 0; i < 8; ++i) {
        if (key == guns[i]) {
            store().setInt("pistolSelect", i + 1);
            return;
        }
    }
    for (int i = 0; i < 8; ++i) {
        if (key == melee[i]) {
            store().setInt("batSelect", i + 1);
            return;
        }
    }
    if (key == "fatRiderPurchased") store().setInt("riderSelect", 1);
}

void RewardedVideoCounter::OnClickWatchVideo() {
    AdSourcesManager* ads = AdSourcesManager::instance.get();
    // Readiness is tested again on the click, because the button was last updated in onFrame and
    // the video may have gone since.
    if (!ads || !ads->rewardVideoLoaded) return;
    ads->ShowRewardVedio(platform::whileAlive(engine::Ref<RewardedVideoCounter>(this),
                                              [](RewardedVideoCounter& self, bool complete) {
                                                  self.OnRewardVideoComplete(complete);
                                              }));
}

void RewardedVideoCounter::OnRewardVideoComplete(bool complete) {
    if (!complete) return;
    const int count = reloadCount() + 1;
    // The new count goes into the store before the passes, since each of them rereads it there and
    // would otherwise judge by the old one.
    store().setInt(kCountKey, count);
    SaveStore();
    TryGetWeaponReward();
    TryGetBikeReward();
    TryGetRiderReward();
    TryGetConsumablesReward();
    reloadCount();
    // A target still short of its threshold stays on the label. Going from 6 to 7 with the shotgun
    // (7) as target fails this test, so the label falls back to "7/99".
    if (count < _CurrRewardThreshold && !_CurrReward.empty()) {
        showCount(_CurrRewardThreshold, "\nUnlock It");
        return;
    }
    // From the 100th video on (not at the 99th) every video pays.
    if (count > _UnlockAllThreshold) ArchiveData::GetInstance().UseMoney(-kCoinsPastTheEnd);
    ResetCounter();
}

void RewardedVideoCounter::UpdateBtnAvail() {
    if (!_WatchVideoBtn) return;
    const bool ready = AdSourcesManager::instance && AdSourcesManager::instance->rewardVideoLoaded;
    _WatchVideoBtn->setInteractable(ready);
}

void RewardedVideoCounter::tellItemPanel(const std::string& key) {
    if (UIMainController::instance && UIMainController::instance->GetCurrentUIType() == UIType::ShopPlane &&
        weaponHandler::Instance)
        weaponHandler::Instance->unlockProduct(key);
}

bool RewardedVideoCounter::grant(const Table& table, Offer offer) {
    const int count = reloadCount();
    std::vector<std::string> granted;
    for (const auto& [key, threshold] : table) {
        // Items not yet reached and items already owned are both skipped, so repeating a pass with
        // the same count grants nothing twice.
        if (threshold > count || store().getString(key, "") == "true") continue;
        store().setString(key, "true");
        granted.push_back(key);
        tellItemPanel(key);
    }
    if (granted.empty()) return false;
    SaveStore();
    // The offer of a tried weapon waits on this very unlock.
    const bool targetGranted = std::find(granted.begin(), granted.end(), _CurrReward) != granted.end();
    // Only a target unlocked in this very pass is reported; one owned before is neither equipped
    // again nor announced.
    if (offer != Offer::Nothing && targetGranted && BuyTriedWeaponController::Instance && !_CurrReward.empty()) {
        if (offer == Offer::EquippedAndTold) UseReward(_CurrReward);
        BuyTriedWeaponController::Instance->SetWeaponOwned(_CurrReward);
    }
    return true;
}

bool RewardedVideoCounter::TryGetWeaponReward() { return grant(_WeaponRewardTable, Offer::EquippedAndTold); }

bool RewardedVideoCounter::TryGetRiderReward() { return grant(_RiderRewardTable, Offer::Nothing); }

bool RewardedVideoCounter::TryGetConsumablesReward() { return grant(_ConsumablesRewardTable, Offer::Told); }

bool RewardedVideoCounter::TryGetBikeReward() {
    // Without a WeaponManager the bike is left for a later pass, which finds the threshold still
    // reached.
    if (!WeaponManager::Instance) return false;
    const int count = reloadCount();
    bool unlocked = false;
    for (const auto& [bike, threshold] : _BikeRewardTable) {
        if (threshold > count) continue;
        unlocked = WeaponManager::Instance && WeaponManager::Instance->OnAccumulateRewardedVideoUnlock(bike);
        if (unlocked) tellItemPanel(bike);
    }
    return unlocked;
}
