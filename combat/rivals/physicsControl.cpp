/*
 * Gives the shared kick its fixed tuning and a landing test with an upper limit only.
 */
#include "combat/rivals/physicsControl.h"

#include <limits>

#include "engine/core/Object.h"

const knockOutControl::Tuning physicsControl::kTuning{"idle",  -1.f, {"heavybike endless"}, false, 0.5f,
                                                      -std::numeric_limits<float>::infinity(), 2.15f, false, false,
                                                      true,    {0.6f, 1.f}, 2.f, 1.5f, 0.92f, 0.f};

// A dx of 0 passes for a tall rider and fails for any other, 0 being above -1.78.
bool physicsControl::inLandingWindow(float dx) const {
    const bool tall = itself && itself->name().find("opponentTallguys") != std::string::npos;
    return dx <= (tall ? 2.15f : -1.78f);
}
