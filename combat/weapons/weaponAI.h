#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// The player's combat controller as the ride reads it: the statics the HUD, the level canvas and
// the finish look at. The controller itself comes with combat; until it is in the ride no bundle
// panel is ever open and no mission car is left to wreck.
class weaponAI : public engine::Component {
public:
    static inline engine::Ref<weaponAI> Instance;
    static inline bool boostBundleOpened = false;
    static inline bool ammoBundleOpened = false;
    static inline bool shieldBundleOpened = false;
    static inline bool missileBundleOpened = false;
    // Cars still to wreck on the mission levels.
    static inline int noOfCarsHit = 0;
    static inline float startedValue = 0.f;
    static inline float updatedValue = 0.f;
};
