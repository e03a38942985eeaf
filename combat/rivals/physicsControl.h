#pragma once
#include "combat/rivals/knockOutControl.h"

// The oldest rival kick: one ray along the facing direction, a one-sided landing window, no
// shield charge spent first. No scene of the game carries it.
class physicsControl : public knockOutControl {
public:
    physicsControl() : knockOutControl(kTuning) {}
    physicsControl(const physicsControl&) = default;

    bool punchOnce = true;

private:
    static const Tuning kTuning;
    // A tall rider's kick lands up to 2.15 to its right; any other only from 1.78 to its left on.
    bool inLandingWindow(float dx) const override;
};
