#pragma once
#include "engine/core/Component.h"

// On a part of a traffic car: running into a parked car or barrel from behind it sends this car
// back 65 along its axis and hides it 5 s later.
class carCollision : public engine::Component {
private:
    void onCreate() override;
    void onContact(const engine::Contact& contact) override;
    void onTriggerEnter(engine::Collider& other) override;
    void met(engine::Object& other);
    void hideParent();
};
