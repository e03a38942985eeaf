/*
 * Describes the garage's buttons, lists, tab captions and stat bars as constant tables, so an item
 * is added by adding a row. Each row pairs a button with a `Click` kind and the string that its
 * click passes on, and the layout of that string depends on the kind. `kLists` points at all the
 * item lists, for code that goes through them in turn.
 */
#pragma once
// The garage's item buttons as the scene lays them out: each button is named after its item and
// carries its string (name, index, coin price, or name and price), its lock icon and its list.
#include <string>
#include <vector>

namespace scenes::garage {

// The kind settles how the data string is laid out. Paint and Shirt rows hold name and price;
// Rider, Melee and Gun rows hold name, index and price; Bike and Sales rows hold a bare name.
// FreeBat and Pistol are used by one button each.
enum class Click { Paint, Shirt, Rider, Melee, Gun, FreeBat, Pistol, Bike, Sales };

// Rows fill this by position, and the first four fields are all strings, so two swapped values
// would compile unnoticed.
struct ItemButton {
    const char* name;     // the button, after its item
    const char* caption;
    // Fields are parted by commas without spaces: "fatRider,1,3000" is the name, index 1 and price
    // 3000. A name must therefore contain no comma.
    const char* data;     // the string its click hands the item panel
    // Check for null before use. A price of 0 does not imply null: "shirt1" costs 0 and still has
    // an icon.
    const char* lock;     // its lock icon, or nullptr
    Click click;
};

struct ItemList {
    const char* name;     // the list object
    std::vector<ItemButton> buttons;
};

// The strings carry no price. They equal the `displayName` values in `bikeCatalogue`, which holds
// the bikes' prices, so keep the two in step.
inline const ItemList kBikes{"bikeSelectPanel",
                             {{"Super Bike", "Super Bike", "Super Bike", nullptr, Click::Bike},
                              {"Classic Bike", "Classic Bike", "Classic Bike", "classicBikeLock", Click::Bike}}};

inline const ItemList kRiders{"riderPanel",
                              {{"tallRider", "Tall Rider", "tallRider,0,0", nullptr, Click::Rider},
                               {"fatRider", "Fat Rider", "fatRider,1,3000", "fatRiderLock", Click::Rider}}};

// Rows follow no price order: red at 600 stands before grey at 400.
inline const ItemList kSuperBikePaints{"heavybikeColorPanel",
                                       {{"yellow", "Yellow", "yellow,0", nullptr, Click::Paint},
                                        {"red", "Red", "red,600", "redBikeLock", Click::Paint},
                                        {"grey", "Grey", "grey,400", "greyBikeLock", Click::Paint},
                                        {"blue", "Blue", "blue,800", "blueBikeLock", Click::Paint},
                                        {"black", "Black", "black,1200", "blackBikeLock", Click::Paint}}};

// Yellow, red, grey and blue also appear in the list above with the same data strings, so a
// paint's name alone does not tell which bike it is for. The list and the lock icon's name do.
inline const ItemList kClassicBikePaints{"harleybikeColorPanel",
                                         {{"yellow", "Yellow", "yellow,0", nullptr, Click::Paint},
                                          {"red", "Red", "red,600", "redHarleyLock", Click::Paint},
                                          {"grey", "Grey", "grey,400", "greyHarleyLock", Click::Paint},
                                          {"blue", "Blue", "blue,800", "blueHarleyLock", Click::Paint},
                                          {"orange", "Orange", "orange,1200", "orangeHarleyLock", Click::Paint}}};

inline const ItemList kShirts{"shirtPanel",
                              {{"shirt1", "Shirt 1", "shirt1,0", "shirt1Lock", Click::Shirt},
                               {"shirt2", "Shirt 2", "shirt2,300", "shirt2Lock", Click::Shirt},
                               {"shirt3", "Shirt 3", "shirt3,500", "shirt3Lock", Click::Shirt},
                               {"shirt4", "Shirt 4", "shirt4,700", "shirt4Lock", Click::Shirt},
                               {"shirt5", "Shirt 5", "shirt5,900", "shirt5Lock", Click::Shirt},
                               {"shirt6", "Shirt 6", "shirt6,1200", "shirt6Lock", Click::Shirt},
                               {"shirt7", "Shirt 7", "shirt7,1500", "shirt7Lock", Click::Shirt},
                               {"shirt8", "Shirt 8", "shirt8,1800", "shirt8Lock", Click::Shirt},
                               {"shirt9", "Shirt 9", "shirt9,2100", "shirt9Lock", Click::Shirt},
                               {"shirt10", "Shirt 10", "shirt10,2500", "shirt10Lock", Click::Shirt}}};

// The index in each string equals the row's position, with the bat at 0 and the crowbar at 1. A
// row inserted in the middle would put those after it out of step.
inline const ItemList kMelee{"batPanel",
                             {{"bat", "Bat", "", nullptr, Click::FreeBat},
                              {"crowbar", "Crowbar", "crowbar,1,800", "crowbarLock", Click::Melee},
                              {"doubleAxe", "Double Axe", "doubleAxe,2,1500", "doubleAxeLock", Click::Melee},
                              {"stick", "Stick", "stick,3,2000", "stickLock", Click::Melee},
                              {"pipe", "Pipe", "pipe,4,2500", "pipeLock", Click::Melee},
                              {"hammer", "Hammer", "hammer,5,3500", "hammerLock", Click::Melee},
                              {"shovel", "Shovel", "shovel,6,4000", "shovelLock", Click::Melee},
                              {"sword", "Sword", "sword,7,5000", "swordLock", Click::Melee},
                              {"hugeAxe", "Huge Axe", "hugeAxe,8,6500", "hugeAxeLock", Click::Melee}}};

// Indexes match positions here too, from the long pistol at 1 to the missiles at 8. The spelling
// "riffle" runs through name, data and lock icon, and only the caption differs, so change all
// three together or none.
inline const ItemList kGuns{"pistolPanel",
                            {{"pistol", "Pistol", "", "pistolLock", Click::Pistol},
                             {"longPistol", "Long Pistol", "longPistol,1,1000", "longPistolLock", Click::Gun},
                             {"shotgun", "Shotgun", "shotgun,2,2000", "shotgunLock", Click::Gun},
                             {"subMGun", "SMG", "subMGun,3,3000", "subMGunLock", Click::Gun},
                             {"longSubMGun", "Long SMG", "longSubMGun,4,4000", "longSubMGunLock", Click::Gun},
                             {"riffle", "Rifle", "riffle,5,5500", "riffleLock", Click::Gun},
                             {"hybridGun", "Hybrid Gun", "hybridGun,6,6500", "hybridGunLock", Click::Gun},
                             {"sniperRiffle", "Sniper", "sniperRiffle,7,8000", "sniperRiffleLock", Click::Gun},
                             {"missile", "Missiles", "missile,8,10000", "missileLock", Click::Gun}}};

inline const ItemList kSales{"salesPanel",
                             {{"infinityBullet", "Unlimited Ammo", "infinityBullet", "infinityBulletLock", Click::Sales}}};

// Holds addresses, not copies. The order is not the tab order: paints take two lists but one tab,
// so shirts are the fifth list and the fourth tab. A new list has to be added here as well to be
// reached through this table.
inline const std::vector<const ItemList*> kLists{&kBikes, &kRiders, &kSuperBikePaints, &kClassicBikePaints,
                                                 &kShirts, &kMelee,  &kGuns,           &kSales};

// The side buttons "Tab_1" to "Tab_7", by tab.
inline const std::vector<const char*> kTabCaptions{"Bikes", "Riders", "Paints", "Shirts", "Melee", "Guns", "Sales"};

// The stat-bar groups and their bars, named after the item panel's fields.
struct StatGroup {
    const char* name;
    // The number of bars varies, as "skinSpecs" has one and the other groups two.
    std::vector<std::pair<const char*, const char*>> bars;  // bar, caption
};
// Bar names are unique across the groups, while captions repeat: "defence" and "skinDefence" both
// read "Defence". Look bars up by name, not caption.
inline const std::vector<StatGroup> kStatGroups{
    {"bikeSpecs", {{"speed", "Speed"}, {"control", "Control"}}},
    {"riderSpecs", {{"attack", "Attack"}, {"defence", "Defence"}}},
    {"skinSpecs", {{"skinDefence", "Defence"}}},
    {"batSpecs", {{"batDamage", "Damage"}, {"batrange", "Range"}}},
    {"weaponSpecs", {{"damage", "Damage"}, {"range", "Range"}}},
};

// The showcase objects that the tabs show, under the garage root.
inline constexpr const char* kBikesModel = "BikeTurntable";
inline constexpr const char* kColdWeaponModel = "ColdWeaponRack";
inline constexpr const char* kThermalWeaponModel = "ThermalWeaponRack";
inline constexpr const char* kRidersModel = "RiderSpotlight";
// With five showcase objects for seven tabs, the two do not pair one to one.
inline constexpr const char* kSalesModel = "SalesCrate";

}  // namespace scenes::garage
