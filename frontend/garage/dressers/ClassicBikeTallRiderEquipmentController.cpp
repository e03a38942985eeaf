/*
 * Registers the reset that empties this dresser's static instance; its dressing code is inherited.
 */
#include "frontend/garage/dressers/ClassicBikeTallRiderEquipmentController.h"

#include "engine/core/Statics.h"

namespace {
const engine::StaticReset resetClassicBikeTallRiderEquipmentController{[] { ClassicBikeTallRiderEquipmentController::Instance.reset(); }};
}  // namespace
