#pragma once
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

// A pulse: its scale swells to 1.1 and back, a second each way, for as long as it is enabled,
// also while the game is paused.
class ScaleTween : public engine::Component {
public:
    engine::Tween tweener;

    static constexpr float kPulseScale = 1.1f;
    static constexpr float kPulseSeconds = 1.f;

private:
    void onEnable() override;
    void onDisable() override;
};
