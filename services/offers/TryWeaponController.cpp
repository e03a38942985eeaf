/*
 * Draws one item the player does not own, shows its model and button, and after a completed
 * rewarded video equips it through the combat controller. ShowRandomWeapon draws by way of pick;
 * TryWeapon stores the requested key in currentReward and starts the video; OnRewardVideoComplete
 * turns that key into indices and flags for UpdateBike. The same key string links the ownership
 * entry in the store, the weight, the model and the button, so a new item needs it in all of them.
 * The store is only read here.
 */
#include "services/offers/TryWeaponController.h"

#include "combat/weapons/weaponAI.h"
#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/Callback.h"
#include "ride/killrace/KillRace.h"
#include "ride/level/endlessmodeGraphics.h"
#include "services/ads/AdSourcesManager.h"
#include "services/ads/RewardedVideoCounter.h"
#include "services/offers/BuyTriedWeaponController.h"

engine::Ref<TryWeaponController> TryWeaponController::Instance;

// The order is part of the data: meleeIndex returns the position plus one, so "crowbarPurchased"
// equips as 1 and "hugeAxePurchased" as 8. Moving an entry changes what a trial puts in hand.
const TryWeaponController::Pool TryWeaponController::_ColdWeapons{
    "crowbarPurchased", "doubleAxePurchased", "stickPurchased", "pipePurchased",
    "hammerPurchased",  "shovelPurchased",    "swordPurchased", "hugeAxePurchased"};
// Ordered for gunIndex in the same way. The kill-race check also depends on it: positions 6 to 8
// are the hybrid gun, the sniper riffle and the missile.
const TryWeaponController::Pool TryWeaponController::_ThermalWeapons{
    "longPistolPurchased", "shotgunPurchased",   "subMGunPurchased",      "longSubMGunPurchased",
    "rifflePurchased",     "hybridGunPurchased", "sniperRifflePurchased", "missilePurchased"};
const TryWeaponController::Pool TryWeaponController::_InfinityConsumables{"infinityBulletPurchased"};
// Relative shares, not percentages: with nothing owned they sum to 93, so "hugeAxePurchased" is
// drawn 30 times in 93.
const TryWeaponController::Weights TryWeaponController::_ColdWeaponProbabilityTable{
    {"crowbarPurchased", 1}, {"doubleAxePurchased", 1}, {"stickPurchased", 1},  {"pipePurchased", 5},
    {"hammerPurchased", 20}, {"shovelPurchased", 10},   {"swordPurchased", 25}, {"hugeAxePurchased", 30}};
const TryWeaponController::Weights TryWeaponController::_ThermalWeaponProbabilityTable{
    {"longPistolPurchased", 1},  {"shotgunPurchased", 3},    {"subMGunPurchased", 10},      {"longSubMGunPurchased", 10},
    {"rifflePurchased", 15},     {"hybridGunPurchased", 15}, {"sniperRifflePurchased", 20}, {"missilePurchased", 30}};
const TryWeaponController::Weights TryWeaponController::_InfinityConsumablesProbabilityTable{{"infinityBulletPurchased", 10}};

namespace {
const engine::StaticReset resetTryWeaponController{[] { TryWeaponController::Instance.reset(); }};

engine::KeyValueStore& store() { return engine::App::current().store(); }

// Only the exact text "true" counts as owned; a missing key reads as "" and so as not owned.
bool owned(const std::string& key) { return store().getString(key, "") == "true"; }

int weightOf(const TryWeaponController::Weights& weights, const std::string& key) {
    // A key without a weight counts as 0: it adds nothing to the sums and never enters the
    // weighted draw.
    const auto at = weights.find(key);
    return at == weights.end() ? 0 : at->second;
}

int unownedWeight(const TryWeaponController::Pool& pool, const TryWeaponController::Weights& weights) {
    int sum = 0;
    for (const std::string& key : pool)
        if (!owned(key)) sum += weightOf(weights, key);
    return sum;
}

// Returns a pointer into the table, so that "no threshold" (null) differs from a threshold of 0.
const int* thresholdIn(const RewardedVideoCounter::Table& table, const std::string& key) {
    for (const auto& [each, threshold] : table)
        if (each == key) return &threshold;
    return nullptr;
}

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Indices the combat controller equips by.
int meleeIndex(const std::string& key) {
    // Counted from 1 so that 0 can mean "not a melee weapon"; OnRewardVideoComplete uses the
    // result directly as a condition.
    const auto& pool = TryWeaponController::_ColdWeapons;
    for (std::size_t i = 0; i < pool.size(); ++i)
        if (pool[i] == key) return static_cast<int>(i) + 1;
    return 0;
}

int gunIndex(const std::string& key) {
    const auto& pool = TryWeaponController::_ThermalWeapons;
    for (std::size_t i = 0; i < pool.size(); ++i)
        if (pool[i] == key) return static_cast<int>(i) + 1;
    return 0;
}
}  // namespace

void TryWeaponController::onCreate() {
    Instance = this;
    currentReward.clear();
}

void TryWeaponController::onDestroy() { engine::clearIfSelf(Instance, this); }

// ---------------------------------------------------------------- what is left to offer

int TryWeaponController::GetCanTryColdWeaponProbability() { return unownedWeight(_ColdWeapons, _ColdWeaponProbabilityTable); }

// Compares the summed weight, not the number of items left. With only the crowbar, double axe,
// stick, pipe and shovel unowned the sum is 1+1+1+5+10 = 18 and the answer is false; the hammer
// alone gives 20 and true.
bool TryWeaponController::HasUnPurchasedColdWeapon() { return GetCanTryColdWeaponProbability() >= 20; }

int TryWeaponController::GetCanTryThermalWeaponProbability() {
    return unownedWeight(_ThermalWeapons, _ThermalWeaponProbabilityTable);
}

// Weights play no part here: one unowned key is enough.
bool TryWeaponController::HasUnPurchasedInfinityConsumables() {
    for (const std::string& key : _InfinityConsumables)
        if (!owned(key)) return true;
    return false;
}

// ---------------------------------------------------------------- the pick

std::string TryWeaponController::pick(const Pool& pool, const Weights& weights, bool consumables) {
    const int watched = store().getInt(RewardedVideoCounter::kCountKey, 0);
    // One time in ten, an item a few videos from its unlock.
    if (engine::Random::Range(0, 10) == 9) {
        const auto& table = consumables ? RewardedVideoCounter::_ConsumablesRewardTable : RewardedVideoCounter::_WeaponRewardTable;
        for (const std::string& key : pool) {
            if (owned(key)) continue;
            const int* threshold = thresholdIn(table, key);
            // The first match in pool order wins, whatever its weight. With the default margin of
            // 2 and a threshold of 10, 8 watched videos qualify (10-8 = 2) and 7 do not. When no
            // item qualifies, the weighted draw below still runs.
            if (threshold && *threshold - watched <= showCheapWeaponThreshold) return key;
        }
    }
    std::vector<const std::string*> entries;
    for (const std::string& key : pool) {
        if (owned(key)) continue;
        // Each key is entered as often as its weight. With only the pipe (5) and the hammer (20)
        // unowned there are 25 entries, and the hammer has 20 chances in 25.
        for (int i = 0; i < weightOf(weights, key); ++i) entries.push_back(&key);
    }
    // Everything is owned or weightless. The empty text tells ShowRandomWeapon that there is no
    // offer, and the index below needs at least one entry.
    if (entries.empty()) return "";
    return *entries[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(entries.size())))];
}

std::string TryWeaponController::RandomSelectColdWeapon() { return pick(_ColdWeapons, _ColdWeaponProbabilityTable, false); }

std::string TryWeaponController::RandomSelectThermalWeapon() {
    return pick(_ThermalWeapons, _ThermalWeaponProbabilityTable, false);
}

std::string TryWeaponController::RandomSelectInfinityConsumables() {
    return pick(_InfinityConsumables, _InfinityConsumablesProbabilityTable, true);
}

// ---------------------------------------------------------------- the offer

void TryWeaponController::ShowRandomWeapon(WeaponType weaponType) {
    std::string picked;
    switch (weaponType) {
        case WeaponType::ThermalWeapon:
        case WeaponType::InfinityConsumables:
            // Both kinds share a label because both trials end with unlimited ammunition.
            picked = weaponType == WeaponType::ThermalWeapon ? RandomSelectThermalWeapon() : RandomSelectInfinityConsumables();
            if (!picked.empty() && specialReward) specialReward->setText("Infinity\nBullet");
            break;
        case WeaponType::ColdWeapon:
            picked = RandomSelectColdWeapon();
            if (!picked.empty() && specialReward) specialReward->setText("Double\nReward");
            break;
        // This text is not empty, so the code below still runs and hides each model and button
        // whose name does not contain it.
        default: picked = "Unknown"; break;
    }
    // Leaves before anything on the panel is touched.
    if (picked.empty()) return;
    if (closeBtn) closeBtn->setActive(false);
    // A case-sensitive search within the name: "subMGunPurchased" is not found in
    // "longSubMGunPurchased". A new key must not be contained in another one, or two models would
    // show.
    for (const auto& model : weaponModels)
        if (model) model->setActive(contains(model->name(), picked));
    for (const auto& button : weapons)
        if (button) button->object().setActive(contains(button->object().name(), picked));
    // Ends the wait of an earlier offer, which would otherwise bring the close button back too
    // soon for this one.
    stopRoutine(kCloseRoutine);
    startRoutine(showCloseButton(), kCloseRoutine);
}

// Real time: the offer pauses the game.
engine::Routine TryWeaponController::showCloseButton() {
    co_await waitRealtime(kCloseAfterSeconds);
    if (closeBtn) closeBtn->setActive(true);
}

// Switches off the models only; the buttons keep their state.
void TryWeaponController::HideWeapons() {
    for (const auto& model : weaponModels)
        if (model) model->setActive(false);
}

// ---------------------------------------------------------------- the trial

void TryWeaponController::TryWeapon(const std::string& weaponName) {
    AdSourcesManager* ads = AdSourcesManager::instance.get();
    if (ads && ads->rewardVideoLoaded) {
        // Set before the video starts, because the completion handler learns from it what to
        // grant.
        currentReward = weaponName;
        ads->ShowRewardVedio(platform::whileAlive(engine::Ref<TryWeaponController>(this),
                                                  [](TryWeaponController& self, bool ok) { self.OnRewardVideoComplete(ok); }));
    } else {
        // No video means no answer to wait for, so the game's time is started again here.
        engine::Time::setTimeScale(1.f);
    }
    if (endlessmodeGraphics* level = endlessmodeGraphics::instance.get()) level->CloseTryWeapon(true);
}

void TryWeaponController::OnRewardVideoComplete(bool complete) {
    if (!complete) return;
    weaponAI* combat = weaponAIScript ? weaponAIScript.get() : weaponAI::Instance.get();
    // Starts from the equipped pair, so a trial replaces one of them: trying the sword changes
    // melee to 7 and keeps the selected gun.
    int melee = store().getInt("batSelect", 0);
    int gun = store().getInt("pistolSelect", 0);
    // Carries over unlimited bullets that are already active, so a melee trial does not take them
    // away.
    bool unlimited = combat && combat->infinitBullet;
    bool doubleReward = false;
    if (const int m = meleeIndex(currentReward)) {
        melee = m;
        doubleReward = true;
    } else if (const int g = gunIndex(currentReward)) {
        gun = g;
        unlimited = true;
    } else if (currentReward == "infinityBulletPurchased") {
        unlimited = true;
    }
    if (BuyTriedWeaponController* buy = BuyTriedWeaponController::Instance.get()) buy->triedWeapon = currentReward;
    // A kill-race prize gun stays in hand, over a tried one.
    if (killrace::prizeRunning()) {
        const std::string prize = store().getString(killrace::kPrizeKey, "");
        // Comes after the choice above in order to override it: a prize at index 6 or higher
        // replaces the gun, while the unlimited and double-reward flags stay as the trial set
        // them.
        if (const int g = gunIndex(prize); g >= 6) gun = g;
    }
    engine::Time::setTimeScale(1.f);
    if (combat) combat->UpdateBike(melee, gun, unlimited, doubleReward);
    // Cleared last, since the lookups and triedWeapon above read it.
    currentReward.clear();
}
