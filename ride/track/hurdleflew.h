#pragma once
#include "engine/core/Component.h"

// An obstacle the bike (or a rider's attack) knocks flying down the road on first touch.
class hurdleflew : public engine::Component {
public:
    bool forceonce = true;

private:
    void onCreate() override;
    void onContact(const engine::Contact& contact) override;
    void hide();
};
