/*
 * Keeps the owned flags of the bike list in step with a string in the store, read at start and
 * written after unlocks and on disable. Characters and bikes are matched by position alone, so
 * reordering the list would hand ownership to other bikes. The unlock methods skip bikes already
 * owned and ask for a cloud save only when a flag has changed.
 */
#include "frontend/garage/WeaponManager.h"

#include <algorithm>

#include "engine/core/App.h"
#include "engine/core/Statics.h"
#include "framework/save/GamePlayData.h"
#include "frontend/garage/ShopPlane.h"

engine::Ref<WeaponManager> WeaponManager::Instance;

namespace {
const engine::StaticReset resetWeaponManager{[] { WeaponManager::Instance.reset(); }};

engine::KeyValueStore& store() { return engine::App::current().store(); }
}  // namespace

void WeaponManager::onCreate() {
    if (!Instance) Instance = this;
}

void WeaponManager::onStart() { InitWeapon(); }

void WeaponManager::onDisable() { Save2File(false); }

void WeaponManager::onDestroy() { engine::clearIfSelf(Instance, this); }

void WeaponManager::InitWeapon() {
    const std::string saved = store().getString("weapon", "");
    if (saved.empty()) {
        InitWeaponSavedString();
        Save2File(false);
        return;
    }
    // A string shorter than the list leaves the remaining bikes locked: "11" with three bikes
    // gives owned, owned, not owned.
    for (std::size_t i = 0; i < weapons.size(); ++i)
        if (weapons[i]) weapons[i]->owned = i < saved.size() && saved[i] != '0';
    if (!weapons.empty() && weapons.front()) weapons.front()->owned = true;
}

std::string WeaponManager::WeaponString() const {
    std::string out;
    // An empty entry still writes '0', so later characters keep their positions: owned, empty,
    // owned gives "101".
    for (const auto& weapon : weapons) out += weapon && weapon->owned ? '1' : '0';
    return out;
}

void WeaponManager::Save2File(bool isUpload) {
    store().setString("weapon", WeaponString());
    if (isUpload) GamePlayData::SaveCloudData();
}

void WeaponManager::InitWeaponSavedString() {
    for (std::size_t i = 1; i < weapons.size(); ++i)
        if (weapons[i]) weapons[i]->owned = false;
}

std::shared_ptr<WeaponItem> WeaponManager::GetWeapon(const std::string& weaponName) const {
    for (const auto& weapon : weapons)
        if (weapon && weapon->displayName == weaponName) return weapon;
    return nullptr;
}

std::shared_ptr<WeaponItem> WeaponManager::GetWeapon(int weaponId) const {
    for (const auto& weapon : weapons)
        if (weapon && weapon->id == weaponId) return weapon;
    return nullptr;
}

bool WeaponManager::IsAllBikesUnlocked() const {
    // Empty entries do not count against the result, and an empty list gives true.
    return std::all_of(weapons.begin(), weapons.end(), [](const auto& weapon) { return !weapon || weapon->owned; });
}

void WeaponManager::SetAllBikesUnlocked() {
    bool changed = false;
    for (const auto& weapon : weapons) {
        if (!weapon || weapon->owned) continue;
        weapon->owned = true;
        changed = true;
    }
    if (changed) Save2File(true);
}

bool WeaponManager::OnAccumulateRewardedVideoUnlock(const std::string& product) {
    for (const auto& weapon : weapons) {
        if (!weapon || weapon->displayName != product || weapon->owned) continue;
        // The flag is set and saved before the window is told, because the window selects only a
        // bike that is already owned.
        weapon->owned = true;
        Save2File(true);
        if (ShopPlane::Instance) ShopPlane::Instance->OnAccumulateRewardedVideoUnlock(product);
        return true;
    }
    return false;
}

void WeaponManager::ClearWeapon() {
    std::string cleared = "1";
    // The size is unsigned, so without this check an empty list would wrap around on the
    // subtraction. Three bikes give "100".
    if (weapons.size() > 1) cleared.append(weapons.size() - 1, '0');
    store().setString("weapon", cleared);
}
