/*
 * Registers the reset of this dresser's static instance; dressing is inherited.
 */
#include "frontend/garage/dressers/SuperBikeEquipmentController.h"

#include "engine/core/Statics.h"

namespace {
const engine::StaticReset resetSuperBikeEquipmentController{[] { SuperBikeEquipmentController::Instance.reset(); }};
}  // namespace
