#pragma once
#include "engine/core/Component.h"

// The rocket jeep of the jeep levels as the finish reads it: destroyed once its health is 0 or
// less. Its driving and its launcher come with the enemies.
class jeepControl : public engine::Component {
public:
    int health = 10;
};
