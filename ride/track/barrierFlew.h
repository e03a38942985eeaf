#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
}

class heavyBikeTurnControls;

// A road barrier: the bike coming within 3 m of it sends it flying and costs the rider one hit,
// once, however long the bike stays near.
class barrierFlew : public engine::Component {
public:
    static constexpr float kReach = 3.f;

    bool forceonce = true;
    engine::Ref<engine::Object> player;  // the bike; the one tagged "Player" unless set
    engine::Ref<heavyBikeTurnControls> heavyBikeScript;

private:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    void hide();
};
