#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// The garage's item panel. Its static side is the stat tables of the player's melee weapons,
// guns, riders and shirts, which the ride reads as well: an entry's place in its table is the
// item's index everywhere ("batSelect", "pistolSelect", "riderSelect", shirt number - 1).
class weaponHandler : public engine::Component {
public:
    struct WeaponProp {
        // Garage bar value, 0 to 1.
        float damage;
        // Reach factor of the weapon in a ride, also shown as a bar.
        float range;
        constexpr WeaponProp(float damageVal, float rangeVal) : damage(damageVal), range(rangeVal) {}
    };

    struct RiderProp {
        float attack;
        float defence;
        constexpr RiderProp(float attackVal, float defenceVal) : attack(attackVal), defence(defenceVal) {}
    };

    // Set when the panel is created; cleared when it is destroyed only if it is still this one.
    static engine::Ref<weaponHandler> Instance;

    // Built once, never changed (defined below the class).
    // Tall rider, fat rider.
    static const std::array<RiderProp, 2> _RiderProp;
    // Bat, crowbar, double axe, stick, pipe, hammer, shovel, sword, huge axe.
    static const std::array<WeaponProp, 9> _ColdeWeaponProp;
    // Pistol, long pistol, shotgun, sub-machine gun, long sub-machine gun, rifle, hybrid gun,
    // sniper rifle, missile launcher.
    static const std::array<WeaponProp, 9> _ThermalWeaponProp;
    // "shirt1" to "shirt10".
    static const std::array<float, 10> _SkinDefenceProp;
};

inline constexpr std::array<weaponHandler::RiderProp, 2> weaponHandler::_RiderProp{{{0.25f, 0.4f}, {0.4f, 0.5f}}};
inline constexpr std::array<weaponHandler::WeaponProp, 9> weaponHandler::_ColdeWeaponProp{
    {{0.25f, 0.4f}, {0.3f, 0.4f}, {0.4f, 0.45f}, {0.25f, 0.7f}, {0.4f, 0.65f}, {0.6f, 0.5f}, {0.5f, 0.7f},
     {0.6f, 0.7f}, {0.8f, 0.7f}}};
inline constexpr std::array<weaponHandler::WeaponProp, 9> weaponHandler::_ThermalWeaponProp{
    {{0.25f, 0.3f}, {0.35f, 0.3f}, {0.4f, 0.5f}, {0.45f, 0.5f}, {0.5f, 0.55f}, {0.6f, 0.6f}, {0.65f, 0.7f},
     {0.7f, 0.75f}, {0.8f, 0.9f}}};
inline constexpr std::array<float, 10> weaponHandler::_SkinDefenceProp{0.2f, 0.25f, 0.3f, 0.35f, 0.4f,
                                                                        0.5f, 0.6f, 0.7f, 0.8f, 0.9f};
