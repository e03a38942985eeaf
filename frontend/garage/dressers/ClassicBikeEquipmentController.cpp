/*
 * Registers the reset of this dresser's static instance; dressing is inherited.
 */
#include "frontend/garage/dressers/ClassicBikeEquipmentController.h"

#include "engine/core/Statics.h"

namespace {
const engine::StaticReset resetClassicBikeEquipmentController{[] { ClassicBikeEquipmentController::Instance.reset(); }};
}  // namespace
