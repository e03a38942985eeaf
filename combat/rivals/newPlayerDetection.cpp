#include "combat/rivals/newPlayerDetection.h"

#include "combat/rivals/RivalSides.h"
#include "combat/rivals/knockOutControl.h"
#include "combat/rivals/newLevelHarley.h"
#include "engine/core/Object.h"

using rivalriding::PlayerSide;
using rivalriding::tellSide;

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
    const PlayerSide side = px < -kInLine ? PlayerSide::Left : px > kInLine ? PlayerSide::Right : PlayerSide::InLine;
    // A rival that finds the player on its own home side gives way.
    const bool racing = driver && driver->FollowPlayer;
    if (side == PlayerSide::Left && leftBike && racing) dropBackTo(kLeftHome);
    if (side == PlayerSide::Right && !leftBike && racing) dropBackTo(kRightHome);
    tellSide(driver, kick, side);
}
