#pragma once
#include <string>

// One bike of the catalogue, as its data asset describes it. The catalogue window and the manager
// share the same records, so an ownership change shows in both.
struct WeaponItem {
    // The model id, 1 for the first bike; the showcase and the ride use id - 1 as the model index.
    int id = 0;
    // Also the bike's key in the rewarded-video table.
    std::string displayName;
    bool owned = false;
    // The bike may be offered for a trial by the finish screen.
    bool isCanTryWeapon = false;
    int price = 100;
    // Only vehicles are selected as the player's bike.
    bool isVehicle = true;
    // Shown on the garage's bars as value / 125.
    int controllability = 1;
    int speed = 1;
    // Carried by the asset; nothing reads them.
    int accelerate = 1;
    int breakPower = 1;
};
