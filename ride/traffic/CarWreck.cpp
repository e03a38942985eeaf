/*
 * Climbs from a hit collider to its traffic group and swaps that group's car for its wreck.
 */
#include "ride/traffic/CarWreck.h"

#include "engine/core/Object.h"
#include "ride/traffic/startMove.h"

namespace carwreck {

startMove* groupOf(engine::Object& collider) {
    engine::Object* car = collider.parent();
    engine::Object* group = car ? car->parent() : nullptr;
    return group ? group->getComponent<startMove>() : nullptr;
}

void wreck(startMove& group) {
    group.missileHit = true;
    const auto& parts = group.object().children();
    // Child order matters here: index 1 is shown and index 0 hidden, each if present.
    if (parts.size() > 1) parts[1]->setActive(true);
    if (!parts.empty()) parts[0]->setActive(false);
}

}  // namespace carwreck
