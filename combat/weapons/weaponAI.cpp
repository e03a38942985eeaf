#include "combat/weapons/weaponAI.h"

#include "engine/core/Statics.h"

engine::Ref<weaponAI> weaponAI::Instance;
bool weaponAI::boostBundleOpened = false;
bool weaponAI::ammoBundleOpened = false;
bool weaponAI::shieldBundleOpened = false;
bool weaponAI::missileBundleOpened = false;
int weaponAI::noOfCarsHit = 0;
float weaponAI::startedValue = 0.f;
float weaponAI::updatedValue = 0.f;

namespace {
const engine::StaticReset resetCombatStatics{[] {
    weaponAI::Instance.reset();
    weaponAI::boostBundleOpened = weaponAI::ammoBundleOpened = false;
    weaponAI::shieldBundleOpened = weaponAI::missileBundleOpened = false;
    weaponAI::noOfCarsHit = 0;
    weaponAI::startedValue = weaponAI::updatedValue = 0.f;
}};
}  // namespace
