/*
 * Compares z with the rider's each frame and switches the object off once it is far enough behind.
 */
#include "ride/track/hideit.h"

#include "engine/core/Object.h"
#include "ride/bike/heavyBikeTurnControls.h"
#include "ride/bike/heavyBikeTurns.h"

void hideit::onStart() {
    if (player) return;
    if (engine::Object* bike = engine::findWithTag("Player"))
        if (const auto* body = bike->getComponent<heavyBikeTurns>()) player = body->player;
}

void hideit::onFrame() {
    if (heavyBikeTurnControls::levelClear || !scoreOnce || !player) return;
    // An object at z 100 is hidden when the rider reaches 150.
    if (transform().position().z - player->transform().position().z <= -kBehind) {
        scoreOnce = false;
        object().setActive(false);
    }
}
