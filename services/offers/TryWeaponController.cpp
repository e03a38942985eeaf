#include "services/offers/TryWeaponController.h"

#include "engine/core/Statics.h"

namespace {
const engine::StaticReset resetTryWeaponController{[] { TryWeaponController::Instance.reset(); }};
}  // namespace
