#pragma once
#include "combat/rivals/knockOutControl.h"

// An older rival kick: a wider landing window and longer rays, no shield charge spent first, and
// only a ramp flyover stops it. No scene of the game carries it.
class NewopponentControl : public knockOutControl {
public:
    NewopponentControl() : knockOutControl(kTuning) {}
    NewopponentControl(const NewopponentControl&) = default;

private:
    static const Tuning kTuning;
};
