/*
 * Puts the static navigation flags and bike choice back to their defaults through a reset hook,
 * and restores normal time scale on start.
 */
#include "framework/startup/bikeSelection.h"

#include "engine/core/Statics.h"
#include "engine/core/Time.h"

namespace {
const engine::StaticReset resetBikeSelection{[] {
    bikeSelection::backToMode = false;
    bikeSelection::backFromLevel = false;
    bikeSelection::bikeCount = 1;
    bikeSelection::videoWatched = false;
}};
}

void bikeSelection::onStart() { engine::Time::setTimeScale(1.f); }
