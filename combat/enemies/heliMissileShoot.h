#pragma once
#include "engine/core/Component.h"

// The helicopter's missile launcher as a revival asks it: after a revive it lets a few fire cycles
// pass. The launcher itself comes with the enemies; until a ride carries one, a revival finds none.
class heliMissileShoot : public engine::Component {
public:
    virtual void revive() {}
};
