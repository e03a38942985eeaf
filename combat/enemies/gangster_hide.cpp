/*
 * Deactivates its object once its z is at least ten below the player's.
 */
#include "combat/enemies/gangster_hide.h"

#include "engine/core/Object.h"

void gangster_hide::onStart() { player = engine::findWithTag("Player"); }

void gangster_hide::onFrame() {
    if (player && transform().position().z - player->transform().position().z <= -10.f) object().setActive(false);
}
