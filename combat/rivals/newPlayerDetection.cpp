#include "combat/rivals/newPlayerDetection.h"

#include "combat/rivals/knockOutControl.h"
#include "combat/rivals/newLevelHarley.h"
#include "engine/core/Object.h"

namespace {
// The home edges of the two rivals, and how far back a rival on the wrong side drops.
constexpr float kLeftHome = 0.95f;
constexpr float kRightHome = 4.75f;
constexpr float kDropBack = 5.f;
}  // namespace

void newPlayerDetection::onStart() {
    script1 = getComponent<newLevelHarley>();
    childName = "opponentFatguy";
}

void newPlayerDetection::onFrame() {
    if (!otherTransform) return;
    newLevelHarley* driver = script1.get();
    const float px = transform().inverseTransformPoint(otherTransform->transform().position()).x;
    engine::Object* model = object().findChild(childName);
    knockOutControl* kick = model ? model->getComponent<knockOutControl>() : nullptr;
    const auto dropBackTo = [this](float x) {
        const glm::vec3 at = transform().position();
        transform().setPosition({x, at.y, at.z - kDropBack});
    };
    if (px < -kInLine) {
        if (leftBike && driver && driver->FollowPlayer) dropBackTo(kLeftHome);
        if (driver) {
            driver->playerLeftSide = true;
            driver->playerRightSide = driver->playerAhead = false;
        }
        if (kick) kick->left = false;
    } else if (px > kInLine) {
        if (!leftBike && driver && driver->FollowPlayer) dropBackTo(kRightHome);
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
