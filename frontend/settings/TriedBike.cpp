/*
 * Looks up a bike's display name by its place in the catalogue, giving none when there is no such
 * bike.
 */
#include "frontend/settings/TriedBike.h"

#include "frontend/garage/WeaponManager.h"

std::optional<std::string> TriedBikeName(int index) {
    const WeaponManager* catalogue = WeaponManager::Instance.get();
    // The negative test comes before the cast, which would turn -1 into a huge index.
    if (!catalogue || index < 0 || static_cast<std::size_t>(index) >= catalogue->weapons.size()) return std::nullopt;
    const auto& bike = catalogue->weapons[static_cast<std::size_t>(index)];
    if (!bike) return std::nullopt;
    return bike->displayName;
}
