#include "combat/rivals/older/level1PlayerDetection.h"

#include <cstdio>

#include "combat/rivals/knockOutControl.h"
#include "combat/rivals/older/level1Harley.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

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
    if (px <= -kSide) {
        if (driver) {
            driver->playerLeftSide = true;
            driver->playerRightSide = driver->playerAhead = false;
        }
        if (kick) kick->left = false;
    } else if (px >= kSide) {
        if (driver) {
            driver->playerRightSide = true;
            driver->playerLeftSide = driver->playerAhead = false;
        }
        if (kick) kick->left = true;
    } else if (driver) {
        driver->playerAhead = true;
        driver->playerLeftSide = driver->playerRightSide = false;
    }
}
