/*
 * Lays out the ramps once at start: it builds a list of z positions, takes two for the fixed ramps
 * and hands the rest to scatter.
 */
#include "ride/track/rampManagment.h"

#include "engine/core/Object.h"
#include "ride/level/RideKeys.h"
#include "ride/track/TrackPlacement.h"

namespace {
void putRamp(engine::Object& ramp, float z) {
    ramp.transform().setLocalPosition({ramp.transform().localPosition().x, 0.f, z});
}
}  // namespace

void rampManagment::onStart() {
    level = ridekeys::realLevel();
    if (level != kRampLevel) {
        if (hurdlesParent) hurdlesParent->setActive(false);
        return;
    }
    if (hurdlesParent) hurdlesParent->setActive(true);
    totalPosition = 23;
    Zpos.clear();
    // With zPosition 0 this gives 300 to 4800, and the next loop 5050 to 7050: 25 places, of which
    // 23 remain after the two fixed ones.
    for (int i = 1; i <= 16; ++i) Zpos.push_back(zPosition + 300.f * static_cast<float>(i));
    for (int i = 1; i <= 9; ++i) Zpos.push_back(zPosition + 4800.f + 250.f * static_cast<float>(i));
    const float first = Zpos[12], second = Zpos[16];
    if (!hurdles.empty() && hurdles[0]) putRamp(*hurdles[0], first);
    if (hurdles.size() > 1 && hurdles[1]) putRamp(*hurdles[1], second);
    // The higher index goes first; erasing 12 first would shift the entry at 16.
    Zpos.erase(Zpos.begin() + 16);
    Zpos.erase(Zpos.begin() + 12);
    if (hurdles.size() <= 2) return;
    const std::vector<engine::Ref<engine::Object>> others(hurdles.begin() + 2, hurdles.end());
    totalPosition = trackplacement::scatter(others, Zpos, totalPosition, "ramps", putRamp);
}
