/*
 * Places the player's bike in the rival's own frame every frame and passes the resulting side to
 * the driver and the kick.
 */
#include "combat/rivals/older/level1PlayerDetection.h"

#include <cstdio>

#include "combat/rivals/RivalSides.h"
#include "combat/rivals/knockOutControl.h"
#include "combat/rivals/older/level1Harley.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

using rivalriding::PlayerSide;
using rivalriding::tellSide;

void level1PlayerDetection::onStart() {
    script1 = getComponent<level1Harley>();
    childName = "opponentFatguy";
}

void level1PlayerDetection::onFrame() {
    if (!otherTransform) return;
    const float px = transform().inverseTransformPoint(otherTransform->transform().position()).x;
    char line[64];
    std::snprintf(line, sizeof line, "player across the rival: %.3f", static_cast<double>(px));
    engine::Log::info(line);
    level1Harley* driver = script1.get();
    engine::Object* model = object().findChild(childName);
    knockOutControl* kick = model ? model->getComponent<knockOutControl>() : nullptr;
    // Both limits are inclusive: px of -2.25 is Left and 2.25 is Right, while 2.24 is InLine. The
    // kick is null when no child has that name.
    tellSide(driver, kick, px <= -kSide ? PlayerSide::Left : px >= kSide ? PlayerSide::Right : PlayerSide::InLine);
}
