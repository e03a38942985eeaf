#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// Beside the on-screen joystick: relays its horizontal speed to the steering.
class OutsideControl : public engine::Component {
public:
    static inline engine::Ref<OutsideControl> instance;
    float turning = 0.f;

    void OnMoveSpeed(float x, float y);
    void OnMove(float x, float y);
    void OnMoveStart();
    void OnMoveEnd();

private:
    void onCreate() override;
    void onDestroy() override;
};
