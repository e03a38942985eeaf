#include "ride/killrace/TimeRaceInGameController.h"

#include "engine/core/Statics.h"

namespace {
const engine::StaticReset resetTimeRaceInGameController{[] { TimeRaceInGameController::Instance.reset(); }};
}  // namespace
