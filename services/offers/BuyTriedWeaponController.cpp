#include "services/offers/BuyTriedWeaponController.h"

#include "engine/core/Statics.h"

namespace {
const engine::StaticReset resetBuyTriedWeaponController{[] { BuyTriedWeaponController::Instance.reset(); }};
}  // namespace
