#pragma once
#include <array>
#include <string>
#include <string_view>

// The garage's items and their keys, for every screen that reads or writes them. An item is owned
// when the store holds "true" under its name followed by "Purchased"; its equip key holds what is
// worn or carried in rides ("bikeColor", "shirtColor", "riderSelect", "batSelect", "pistolSelect").
namespace items {

// By their index in the stat tables ("batSelect", "pistolSelect", "riderSelect").
inline constexpr std::array<const char*, 9> kMelee{"bat",   "crowbar", "doubleAxe", "stick", "pipe",
                                                    "hammer", "shovel", "sword",     "hugeAxe"};
inline constexpr std::array<const char*, 9> kGuns{"pistol", "longPistol", "shotgun",      "subMGun", "longSubMGun",
                                                   "riffle", "hybridGun",  "sniperRiffle", "missile"};
inline constexpr std::array<const char*, 2> kRiders{"tallRider", "fatRider"};
// "shirt1" to "shirt10".
inline constexpr int kShirts = 10;
// Black is the Super Bike's own paint, orange the Classic Bike's: one slot on the two bikes.
inline constexpr std::array<const char*, 6> kPaints{"yellow", "red", "grey", "blue", "black", "orange"};

inline std::string ownershipKey(std::string_view item) { return std::string(item) + "Purchased"; }
// The store holds "true" under the key.
bool holdsTrue(const std::string& key);
bool isOwned(std::string_view item);
// The shirt number: the text after "shirt" read as a whole number; 0 when there is none.
int shirtNumber(std::string_view shirt);

}  // namespace items
