#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// The player's combat controller as the ride reads it: the statics the HUD, the level canvas and
// the finish look at. The controller itself comes with combat; until it is in the ride no bundle
// panel is ever open and no mission car is left to wreck.
class weaponAI : public engine::Component {
public:
    // Defined beside their reset, so every reader links it.
    static engine::Ref<weaponAI> Instance;
    static bool boostBundleOpened;
    static bool ammoBundleOpened;
    static bool shieldBundleOpened;
    static bool missileBundleOpened;
    // Cars still to wreck on the mission levels.
    static int noOfCarsHit;
    static float startedValue;
    static float updatedValue;
};
