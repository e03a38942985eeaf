#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
}

// A coin group: once the bike is 20 past it, it jumps 200 ahead to a new x within its range and
// puts its coins back; a group that lands beyond the finish stays hidden.
class coinsParentScript : public engine::Component {
public:
    static constexpr float kPassedBy = 20.f;
    static constexpr float kJump = 200.f;

    bool resetChild = false;
    float upperRange = 0.f, lowerRange = 0.f;
    engine::Ref<engine::Object> levelClearCheckPoint;
    float xValue = 0.f;

    void resetOff();

private:
    void onCreate() override;
    void onFrame() override;
};
