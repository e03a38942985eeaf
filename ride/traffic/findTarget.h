#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
}
class isMove;

// On the player's bike at the junction levels: the nearest junction car ahead crosses the road in
// front of the player while it is within 25 m (faster while the bike boosts), unless it brakes.
class findTarget : public engine::Component {
public:
    engine::Ref<engine::Object> target_obj;
    engine::Ref<engine::Object> player;
    float dist = 0.f;
    static inline bool startmove = false;
    static inline bool carBrake = false;
    bool isboost = false;
    int levelNumber = 0;
    float speed = 5.f, boostSpeed = 7.f;
    engine::Ref<isMove> carScript;

private:
    void onStart() override;
    void onFrame() override;
};
