/*
 * Builds the object that holds the bikes on offer, filling its list with two fixed items before
 * the caller gets to spawn it.
 */
#include "scenes/BikeCatalogue.h"

#include "engine/core/Object.h"
#include "frontend/garage/WeaponManager.h"

namespace scenes {

std::unique_ptr<engine::Object> bikeCatalogue() {
    auto root = engine::Object::create("WeaponManager");
    auto& manager = root->addComponent<WeaponManager>();
    auto superBike = std::make_shared<WeaponItem>();
    superBike->id = 1;
    superBike->displayName = "Super Bike";
    superBike->owned = true;
    superBike->price = 2000;
    superBike->speed = 100;
    superBike->controllability = 95;
    superBike->accelerate = 100;
    superBike->breakPower = 90;
    auto classicBike = std::make_shared<WeaponItem>();
    classicBike->id = 2;
    classicBike->displayName = "Classic Bike";
    // `owned` is not set for this bike and keeps the type's default.
    classicBike->isCanTryWeapon = true;
    classicBike->price = 5000;
    classicBike->speed = 110;
    classicBike->controllability = 85;
    classicBike->accelerate = 95;
    classicBike->breakPower = 80;
    // The list shares ownership, so the items outlive this function. Index 0 holds id 1.
    manager.weapons = {superBike, classicBike};
    return root;
}

}  // namespace scenes
