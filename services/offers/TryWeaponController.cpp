#include "services/offers/TryWeaponController.h"

#include "engine/core/Statics.h"

engine::Ref<TryWeaponController> TryWeaponController::Instance;

namespace {
const engine::StaticReset resetTryWeaponController{[] { TryWeaponController::Instance.reset(); }};
}  // namespace
