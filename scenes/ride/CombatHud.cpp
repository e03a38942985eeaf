#include "scenes/ride/CombatHud.h"

#include "combat/weapons/weaponAI.h"
#include "engine/core/Object.h"
#include "scenes/WindowsWidgets.h"
#include "scenes/ride/LevelWindows.h"

namespace scenes {
namespace {
using namespace widgets;

constexpr glm::vec2 kAttackButton{140.f, 90.f};

template <class Action>
engine::Object& attackButton(engine::Object& parent, const char* name, const char* caption, glm::vec2 at,
                             weaponAI& combat, Action action) {
    engine::Object& o = button(parent, name, caption, at, kAttackButton);
    o.getComponent<engine::Button>()->onClick.addListener(combat, [&combat, action] { (combat.*action)(); });
    return o;
}
}  // namespace

engine::Object& addCombatHud(engine::Object& hud, weaponAI& combat) {
    engine::Object& canvas = panel(hud, "combatCanvas", false);  // shown once the rider can fight
    // Right of the joystick: swings above, punch and kick below, each on its side.
    engine::Object& left = attackButton(canvas, "Button_AxeLeft", "Swing left", {380.f, -120.f}, combat,
                                        &weaponAI::AxeAttack_Left);
    engine::Object& right = attackButton(canvas, "Button_AxeRight", "Swing right", {560.f, -120.f}, combat,
                                         &weaponAI::AxeAttack_Right);
    attackButton(canvas, "Button_Punch", "Punch", {380.f, -250.f}, combat, &weaponAI::punchAttack);
    attackButton(canvas, "Button_Kick", "Kick", {560.f, -250.f}, combat, &weaponAI::kickAttack);
    combat.axeLeft = left.getComponent<engine::Image>();
    combat.axeRight = right.getComponent<engine::Image>();
    combat.batLeftSprite = "WeaponSwingLeft";
    combat.batRightSprite = "WeaponSwingRight";

    engine::Image& ammo = image(canvas, "bulletsFrame", "AmmoFrame", {420.f, 260.f}, {140.f, 50.f});
    combat.bullets = &text(ammo.object(), "bullets", "0", {0.f, 0.f}, 26);
    ammo.object().setActive(false);  // shown by equipping a gun
    engine::Image& cars = image(canvas, "carHitFrame", "CarsFrame", {0.f, 240.f}, {220.f, 50.f});
    combat.carHitText = &text(cars.object(), "carHitText", "0", {0.f, 0.f}, 26);
    cars.object().setActive(false);  // the mission levels show it
    combat.canvas = &canvas;
    return canvas;
}

}  // namespace scenes
