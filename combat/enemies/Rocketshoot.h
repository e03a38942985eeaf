#pragma once
#include "engine/core/Component.h"

// The jeep's rocket launcher as a revival asks it: after a revive it holds its next rocket. The
// launcher itself comes with the enemies; until a ride carries one, a revival finds none.
class Rocketshoot : public engine::Component {
public:
    virtual void revive() {}
};
