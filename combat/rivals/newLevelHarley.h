#pragma once
#include "engine/core/Component.h"

// A rival rider's driver: the state that the player's steering, cameras and combat read and write.
// The driving itself comes with the rivals.
class newLevelHarley : public engine::Component {
public:
    bool FollowPlayer = true;     // keeps pace with the player
    bool itselfCrashed = false;   // knocked out
    bool isCrashed = false;
    bool attackedThroughGun = false;
    float extendedxPosition = 0.f;
};
