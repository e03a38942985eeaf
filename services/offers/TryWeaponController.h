#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Object;
class Text;
}  // namespace engine
class weaponAI;

// The weapon-trial offer at a level start: one weapon the player does not own, for this ride, for
// a rewarded video. It keeps the weighted pools, answers the level canvas's questions about what is
// left, picks and shows the offer and grants the trial: a melee weapon with double knock-out
// rewards, a gun with unlimited ammunition, or unlimited bullets for the equipped gun. No stored
// key changes: the next level starts without it.
class TryWeaponController : public engine::Component {
public:
    enum class WeaponType { Unknown = 0, ColdWeapon = 1, ThermalWeapon = 2, InfinityConsumables = 3 };
    using Pool = std::vector<std::string>;
    using Weights = std::map<std::string, int>;

    engine::Ref<engine::Object> closeBtn;
    static engine::Ref<TryWeaponController> Instance;  // defined beside its reset
    engine::Ref<weaponAI> weaponAIScript;
    // One "try" button and one display model per item, each named with the item's ownership key.
    std::vector<engine::Ref<engine::Button>> weapons;
    std::vector<engine::Ref<engine::Object>> weaponModels;
    engine::Ref<engine::Text> specialReward;
    std::string currentReward;

    static const Pool _ColdWeapons;
    static const Pool _ThermalWeapons;
    static const Pool _InfinityConsumables;
    static const Weights _ColdWeaponProbabilityTable;
    // The weight of unowned guns from which a gun is offered, and below which unlimited bullets may be.
    static inline int _TryThermalWeaponProbability = 10;
    static inline int _TryInfinityBulletProbability = 40;
    static const Weights _ThermalWeaponProbabilityTable;
    static const Weights _InfinityConsumablesProbabilityTable;
    int showCheapWeaponThreshold = 2;

    static constexpr const char* kCloseRoutine = "ShowCloseButton";
    static constexpr float kCloseAfterSeconds = 1.f;

    virtual bool HasUnPurchasedColdWeapon();
    int GetCanTryColdWeaponProbability();
    virtual int GetCanTryThermalWeaponProbability();
    virtual bool HasUnPurchasedInfinityConsumables();
    virtual void ShowRandomWeapon(WeaponType weaponType);
    void TryWeapon(const std::string& weaponName);
    void OnRewardVideoComplete(bool complete);
    virtual void HideWeapons();
    std::string RandomSelectColdWeapon();
    std::string RandomSelectThermalWeapon();
    std::string RandomSelectInfinityConsumables();

protected:
    void onCreate() override;
    void onDestroy() override;

private:
    std::string pick(const Pool& pool, const Weights& weights, bool consumables);
    engine::Routine showCloseButton();
};
