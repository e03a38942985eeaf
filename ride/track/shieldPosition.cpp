/*
 * Copies the bike's position in the late frame step; with isCoins set, the object keeps its own x.
 */
#include "ride/track/shieldPosition.h"

#include "engine/core/Object.h"

void shieldPosition::start() { isCoins = object().name() == "coin collect Effect"; }

void shieldPosition::onLateFrame() {
    if (!bike) return;
    const glm::vec3 there = bike->transform().position();
    if (isCoins) transform().setPosition({transform().position().x, there.y, there.z});
    else transform().setPosition(there);
}
