/*
 * Builds the fighting part of the ride interface and ties it to one weaponAI in both directions.
 * Presses travel from the buttons to weaponAI through listeners, while the counters, gauge and
 * panels are stored in its fields so that it can update and show them later. What is built here
 * starts hidden, except the buttons and texts inside hidden parents, so nothing appears until
 * other code switches it on. The listeners keep a reference to the controller, which therefore has
 * to exist for as long as the buttons can be pressed.
 */
#include "scenes/ride/CombatHud.h"

#include "combat/weapons/weaponAI.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "scenes/WindowsWidgets.h"
#include "scenes/ride/LevelWindows.h"

namespace scenes {
namespace {
using namespace widgets;

constexpr glm::vec2 kAttackButton{140.f, 90.f};

// Takes the weaponAI method as a member pointer, so the buttons differ only in name, place and
// method. The pointer is copied into the listener, but the controller is captured by reference.
template <class Action>
engine::Object& attackButton(engine::Object& parent, const char* name, const char* caption, glm::vec2 at,
                             weaponAI& combat, Action action) {
    engine::Object& o = button(parent, name, caption, at, kAttackButton);
    o.getComponent<engine::Button>()->onClick.addListener(combat, [&combat, action] { (combat.*action)(); });
    return o;
}
}  // namespace

// The canvas and the boost gauge are siblings under the HUD. Hiding the canvas therefore leaves
// the gauge as it is, and the two have to be switched separately.
engine::Object& addCombatHud(engine::Object& hud, weaponAI& combat) {
    engine::Object& canvas = panel(hud, "combatCanvas", false);  // shown once the rider can fight
    // Right of the joystick: swings above, punch and kick below, each on its side.
    engine::Object& left = attackButton(canvas, "Button_AxeLeft", "Swing left", {380.f, -120.f}, combat,
                                        &weaponAI::AxeAttack_Left);
    engine::Object& right = attackButton(canvas, "Button_AxeRight", "Swing right", {560.f, -120.f}, combat,
                                         &weaponAI::AxeAttack_Right);
    attackButton(canvas, "Button_Punch", "Punch", {380.f, -250.f}, combat, &weaponAI::punchAttack);
    attackButton(canvas, "Button_Kick", "Kick", {560.f, -250.f}, combat, &weaponAI::kickAttack);
    // The controller gets the images of the two swing buttons together with the bat sprite names,
    // so it can change their pictures without searching for them.
    combat.axeLeft = left.getComponent<engine::Image>();
    combat.axeRight = right.getComponent<engine::Image>();
    combat.batLeftSprite = "WeaponSwingLeft";
    combat.batRightSprite = "WeaponSwingRight";

    // The count is a child of its frame, so switching the frame hides or shows both. The car
    // counter below is built the same way.
    engine::Image& ammo = image(canvas, "bulletsFrame", "AmmoFrame", {420.f, 260.f}, {140.f, 50.f});
    combat.bullets = &text(ammo.object(), "bullets", "0", {0.f, 0.f}, 26);
    ammo.object().setActive(false);  // shown by equipping a gun
    engine::Image& cars = image(canvas, "carHitFrame", "CarsFrame", {0.f, 240.f}, {220.f, 50.f});
    combat.carHitText = &text(cars.object(), "carHitText", "0", {0.f, 0.f}, 26);
    cars.object().setActive(false);  // the mission levels show it
    // The guns and the boost sit where the pause window covers them: no tap reaches them under it.
    engine::Object& fire = attackButton(canvas, "Button_Fire", "Fire", {470.f, 10.f}, combat, &weaponAI::WeaponFire);
    combat.bulletBtnBG = fire.getComponent<engine::Image>();
    attackButton(canvas, "Button_Boost", "Boost", {380.f, 120.f}, combat, &weaponAI::BoostClick);
    combat.canvas = &canvas;

    // The fill is 132 by 14 inside a back of 140 by 20, which leaves a rim of 4 units at the sides
    // and 3 above and below.
    engine::Image& gaugeBack = image(hud, "boostBG", "BoostFrame", {380.f, 180.f}, {140.f, 20.f});
    engine::Image& gaugeFill = image(gaugeBack.object(), "boostFG", "BoostFill", {0.f, 0.f}, {132.f, 14.f});
    // As a filled image it is cut off horizontally by its fill amount, so the gauge can run down
    // without its rectangle being resized.
    gaugeFill.setType(engine::ImageType::Filled);
    gaugeFill.setFillMethod(engine::FillMethod::Horizontal);
    gaugeBack.object().setActive(false);  // shown with the combat HUD
    combat.boostBG = &gaugeBack.object();
    combat.boostFG = &gaugeFill;
    return canvas;
}

void addBundlePanels(engine::Object& root, weaponAI& combat) {
    struct Bundle {
        const char* panel;
        const char* message;
        const char* close;
        // A pointer to the weaponAI field that receives the finished panel, which lets one loop
        // fill four different fields.
        engine::Ref<engine::Object> weaponAI::*slot;
    };
    constexpr Bundle kBundles[] = {
        {"boostPanel", "No boosts left", "Button_CloseBoost", &weaponAI::boostPanel},
        {"ammoPanel", "No ammunition left", "Button_CloseAmmo", &weaponAI::ammoPanel},
        {"shieldPanel", "No shields left", "Button_CloseShield", &weaponAI::shieldPanel},
        {"missilePanel", "No missiles left", "Button_CloseMissile", &weaponAI::missilePanel},
    };
    for (const Bundle& b : kBundles) {
        engine::Object& o = panel(root, b.panel, false);
        o.addComponent<engine::Image>().setSprite("BundleBackdrop");  // nothing under it takes a tap
        text(o, "message", b.message, {0.f, 80.f}, 32);
        engine::Object& close = button(o, b.close, "Close", {0.f, -80.f});
        // The four close buttons share one call that carries no argument, so closeBundle is not
        // told which panel was pressed.
        close.getComponent<engine::Button>()->onClick.addListener(combat, [&combat] { combat.closeBundle(); });
        combat.*b.slot = &o;
    }
    // Added after the four panels, so it comes later among the root's children. It is one balance
    // shared by them, not a copy in each.
    engine::Image& cash = image(root, "cashBg", "CashFrame", {0.f, 300.f}, {260.f, 60.f});
    combat.totalCoinsText = &text(cash.object(), "totalCoinsText", "0", {20.f, 0.f}, 28);
    cash.object().setActive(false);
    combat.cashBg = &cash.object();
}

}  // namespace scenes
