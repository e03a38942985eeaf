#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Color.h"

namespace engine {
class Image;
class Object;
class Text;
class UiSystem;
}  // namespace engine
class storeBtnHandlers;

// The garage's item panel: the lock icons of every item, the stat bars of the item last clicked,
// its preview on the showcase, the coin price of an item not owned, buying it, equipping an owned
// one, and taking the preview back when the player leaves an item unbought. It also writes the
// ownership and equip defaults.
// Its static side is the stat tables of the player's melee weapons, guns, riders and shirts, which
// the ride reads as well: an entry's place in its table is the item's index everywhere
// ("batSelect", "pistolSelect", "riderSelect", shirt number - 1).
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

    // Stat bars, each a fill amount 0 to 1: the gun's, the melee weapon's, the bike's, the rider's, the shirt's.
    engine::Ref<engine::Image> damage, range, batDamage, batrange, speed, control, attack, defence, skinDefence;
    // The tabs controller, which holds the outfit on the models.
    engine::Ref<storeBtnHandlers> dressPlayer;
    // Shirt1 first.
    std::vector<engine::Ref<engine::Image>> shirtsLock;
    engine::Ref<engine::Image> crowbarLock, doubleAxeLock, stickLock, pipeLock, hammerLock, shovelLock, swordLock,
        hugeAxeLock, shotgunLock, pistolLock, riffleLock, missileLock, classicBikeLock, fatRiderLock, longPistolLock,
        subMGunLock, longSubMGunLock, hybridGunLock, sniperRiffleLock, infinityBulletLock;
    // Highlights, each the first image of one item button: melee weapons and guns by index, the
    // Super Bike's paints, shirts, the Classic Bike's paints, bikes in catalogue order, riders.
    std::vector<engine::Ref<engine::Image>> batBarImage, pistolBarImage, heavybikeBarImage, bikerBarImage,
        harleybikeBarImage, bikesBarImage, ridersBarImages;
    // The interface, whose current selection is the button just clicked.
    engine::UiSystem* currentBtn = nullptr;
    engine::Color green{0.2f, 0.85f, 0.3f, 1.f};
    engine::Color white{1.f, 1.f, 1.f, 1.f};
    std::string selectedObjectName;
    // Paint locks: the Super Bike's, then the Classic Bike's.
    engine::Ref<engine::Image> greyBikeLock, redBikeLock, blueBikeLock, blackBikeLock, greyHarleyLock, redHarleyLock,
        blueHarleyLock, orangeHarleyLock;
    engine::Ref<engine::Object> coinBuyBtn;
    engine::Ref<engine::Text> coinBuyPrice;
    // The price part of the last paint or shirt button string.
    std::string priceSubstring;
    // An item not owned is previewed: a paint, shirt or rider; a melee weapon; a gun.
    bool purchasingCostume = false;
    bool axePanelPurchasing = false;
    bool gunPanelPurchasing = false;
    // The cleaned price text of the last purchase.
    std::string price1;

    // Click handlers of the item buttons, given the button's string.
    void bikeClicked(const std::string& item);
    void shirt2Clicked(const std::string& item);
    void riderClicked(const std::string& item);
    void coldWeaponClicked(const std::string& item);
    void thermalWeaponClicked(const std::string& item);
    void freeBatClicked();
    void pistolClicked();
    void bikeSelectClicked(const std::string& name);
    void infinityBulletClicked(const std::string& name);
    // The coin purchase button.
    void bikeBuyBtn();
    // Leaves the item view, taking back a preview of an item not bought.
    void cancelBikeCostume();

    void InitWeaponHandler();
    void resetTexture();
    void HideBuyItem();
    void endPurchase();
    // A video unlocked the item with ownership key `reward` (a bike: its name).
    void unlockProduct(const std::string& reward);
    void resettingBars();
    void startbarColor(const std::vector<engine::Ref<engine::Image>>& bar);
    void bikerbarColor(const std::vector<engine::Ref<engine::Image>>& bar);
    void resetBikesBar();
    void resetRidersBar();
    void barColor(const std::vector<engine::Ref<engine::Image>>& bar);

    static bool isAllColdWeaponPurchased();
    static bool isAllThermalWeaponPurchased();
    static bool isAllPaintPurchased();
    static bool isAllSkinPurchased();
    static bool isAllBikePurchased();
    static bool isAllRiderPurchased();
    static bool isAllInfinityConsumablesPurchased();

    void resetBikePanlePrice() {}
    void resetDressPanlePrice() {}
    void resetBatPanelPrice() {}
    void resetPistolPanelPrice() {}
    void axeClicked() {}
    void BatClicked(const std::string&) {}
    void shotGunClicked() {}
    void missileClicked() {}

private:
    void onCreate() override;
    void onStart() override;
    void onDestroy() override;

    void showPrice(const std::string& price);
    void hideCoinButton();
    void resetCounter();
    void targetCounter(const std::string& key);
    void dressModels();
    // All white, then green the first image of `button` (when there is one).
    void highlight(const std::vector<engine::Ref<engine::Image>>& bar, const engine::Object* button);
    // The button named `name` beside the bar's buttons.
    const engine::Object* buttonBeside(const std::vector<engine::Ref<engine::Image>>& bar, const std::string& name) const;
    void showShirtDefence(const std::string& shirt);
    void showBikeBars(int bikeId);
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
