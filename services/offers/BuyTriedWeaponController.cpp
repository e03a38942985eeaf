#include "services/offers/BuyTriedWeaponController.h"

#include "engine/core/Statics.h"

engine::Ref<BuyTriedWeaponController> BuyTriedWeaponController::Instance;

namespace {
const engine::StaticReset resetBuyTriedWeaponController{[] { BuyTriedWeaponController::Instance.reset(); }};
}  // namespace
