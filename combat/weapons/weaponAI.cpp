#include "combat/weapons/weaponAI.h"

#include "engine/core/Statics.h"

namespace {
const engine::StaticReset resetCombatStatics{[] {
    weaponAI::Instance.reset();
    weaponAI::boostBundleOpened = weaponAI::ammoBundleOpened = false;
    weaponAI::shieldBundleOpened = weaponAI::missileBundleOpened = false;
    weaponAI::noOfCarsHit = 0;
    weaponAI::startedValue = weaponAI::updatedValue = 0.f;
}};
}  // namespace
