/*
 * Supplies only the tuning values; the kick itself is knockOutControl's.
 */
#include "combat/rivals/NewopponentControl.h"

const knockOutControl::Tuning NewopponentControl::kTuning{
    "idle", -1.f, {"heavybike endless"}, true, 0.5f, -2.25f, 2.25f, false, false, false, {0.6f, 1.f}, 2.f, 1.5f, 0.92f, 0.f};
