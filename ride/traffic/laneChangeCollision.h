#pragma once
#include "engine/core/Component.h"

// On a part of a traffic car: a touch by the player stops the car's lane change where it is.
class laneChangeCollision : public engine::Component {
private:
    void onContact(const engine::Contact& contact) override;
    void onTriggerEnter(engine::Collider& other) override;
    void stop();
};
