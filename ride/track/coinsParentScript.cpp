/*
 * Moves a passed coin group ahead and raises resetChild for about a second, which its coins poll
 * to restore themselves.
 */
#include "ride/track/coinsParentScript.h"

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "ride/level/endlessmodeGraphics.h"

void coinsParentScript::onCreate() { method("resetOff", &coinsParentScript::resetOff); }

void coinsParentScript::onFrame() {
    const endlessmodeGraphics* level = endlessmodeGraphics::instance.get();
    if (!level || !level->player) return;
    const glm::vec3 at = transform().position();
    // A group at z 100 waits until the bike is beyond 120, then lands at 300.
    if (level->player->transform().position().z <= at.z + kPassedBy) return;
    resetChild = true;
    xValue = engine::Random::Range(lowerRange, upperRange);
    transform().setPosition({xValue, at.y, at.z + kJump});
    // This reads the position after the jump: with the finish at 250, a group landing at 300 is
    // hidden.
    if (levelClearCheckPoint && levelClearCheckPoint->transform().position().z - transform().position().z < 0.f)
        object().setActive(false);
    invoke("resetOff", 1.f);
}

void coinsParentScript::resetOff() { resetChild = false; }
