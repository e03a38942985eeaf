#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "frontend/garage/WeaponItem.h"

// The bike catalogue and its ownership, kept in the store as "weapon": one character a bike in
// catalogue order, '1' owned, '0' not; the first bike is always owned.
class WeaponManager : public engine::Component {
public:
    // Set when created if none is; cleared when destroyed only if it is still this one.
    static engine::Ref<WeaponManager> Instance;

    // The catalogue, in order: the Super Bike (id 1) first.
    std::vector<std::shared_ptr<WeaponItem>> weapons;
    std::string tryWeaponName;

    // Loads the owned flags from "weapon"; a missing string is written from the catalogue at once.
    void InitWeapon();
    std::string WeaponString() const;
    // Writes "weapon"; with `isUpload`, hands the change on to the cloud copy.
    void Save2File(bool isUpload);
    // Every bike after the first: not owned.
    void InitWeaponSavedString();
    std::shared_ptr<WeaponItem> GetWeapon(const std::string& weaponName) const;
    std::shared_ptr<WeaponItem> GetWeapon(int weaponId) const;
    bool IsAllBikesUnlocked() const;
    void SetAllBikesUnlocked();
    // A bike granted by the video counter: true when it was not owned and now is.
    bool OnAccumulateRewardedVideoUnlock(const std::string& product);
    // "weapon" back to the first bike alone.
    void ClearWeapon();
    const std::string& TryWeaponName() const { return tryWeaponName; }
    void SetTryWeaponName(const std::string& name) { tryWeaponName = name; }

private:
    void onCreate() override;
    void onStart() override;
    void onDisable() override;
    void onDestroy() override;
};
