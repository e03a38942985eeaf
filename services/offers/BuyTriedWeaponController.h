#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// The offer to buy the weapon tried in a ride, as the level canvas asks it. Its prices and its
// panel come with the offer itself; until a ride carries one, nothing is offered.
class BuyTriedWeaponController : public engine::Component {
public:
    static engine::Ref<BuyTriedWeaponController> Instance;  // defined beside its reset

    // The ownership key of the weapon tried in this ride, "" when none.
    std::string triedWeapon;

    virtual bool HasTriedWeapon() { return false; }
    virtual void ShowTriedWeapon() {}
    virtual void HideWeapons() {}
    // The weapon with ownership key `weaponName` is owned now (a video unlocked it).
    virtual void SetWeaponOwned(const std::string& /*weaponName*/) {}

protected:
    void onCreate() override {
        Instance = this;
        triedWeapon.clear();
    }
    void onDestroy() override { engine::clearIfSelf(Instance, this); }
};
