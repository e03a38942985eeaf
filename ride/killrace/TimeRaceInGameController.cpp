#include "ride/killrace/TimeRaceInGameController.h"

#include "engine/core/Statics.h"

engine::Ref<TimeRaceInGameController> TimeRaceInGameController::Instance;

namespace {
const engine::StaticReset resetTimeRaceInGameController{[] { TimeRaceInGameController::Instance.reset(); }};
}  // namespace
