/*
 * Registers the reset that empties this dresser's static instance; dressing is inherited.
 */
#include "frontend/garage/dressers/SuperBikeFatRiderEquipmentController.h"

#include "engine/core/Statics.h"

namespace {
const engine::StaticReset resetSuperBikeFatRiderEquipmentController{[] { SuperBikeFatRiderEquipmentController::Instance.reset(); }};
}  // namespace
