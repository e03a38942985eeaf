/*
 * Deals the waiting cars over the junctions as the level is created; totalPosition ends as the
 * number of junctions left free.
 */
#include "ride/track/chowkTrafficManagement.h"

#include <iterator>

#include "engine/core/Object.h"
#include "ride/track/TrackPlacement.h"

void chowkTrafficManagement::onCreate() {
    totalPosition = static_cast<int>(std::size(kJunctions));
    Zpos.assign(std::begin(kJunctions), std::end(kJunctions));
    // Ten cars leave six junctions free; a seventeenth car would stay where it was.
    totalPosition = trackplacement::scatter(hurdles, Zpos, totalPosition, "junction cars", [](engine::Object& car, float z) {
        car.transform().setPosition({kJunctionX, car.transform().position().y, z});
    });
}
