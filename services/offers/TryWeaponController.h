#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// The weapon-trial offer as the level start asks it: what is left to offer, and the offer shown.
// The pools and the grant come with the offer itself; until a ride carries one, no trial is made.
class TryWeaponController : public engine::Component {
public:
    enum class WeaponType { Unknown = 0, ColdWeapon = 1, ThermalWeapon = 2, InfinityConsumables = 3 };

    static engine::Ref<TryWeaponController> Instance;  // defined beside its reset
    // The weight of unowned guns from which a gun is offered, and below which unlimited bullets may be.
    static inline int _TryThermalWeaponProbability = 10;
    static inline int _TryInfinityBulletProbability = 40;

    virtual bool HasUnPurchasedColdWeapon() { return false; }
    virtual int GetCanTryThermalWeaponProbability() { return 0; }
    virtual bool HasUnPurchasedInfinityConsumables() { return false; }
    virtual void ShowRandomWeapon(WeaponType /*weaponType*/) {}
    virtual void HideWeapons() {}

protected:
    void onCreate() override { Instance = this; }
    void onDestroy() override { engine::clearIfSelf(Instance, this); }
};
