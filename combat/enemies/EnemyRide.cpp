/*
 * Looks the ride's state up afresh on each call and caches nothing, so the enemy scripts can ask
 * at any time, even when there is no bike.
 */
#include "combat/enemies/EnemyRide.h"

#include "engine/media/AudioSource.h"
#include "ride/bike/handleArrow.h"
#include "ride/bike/heavyBikeTurnControls.h"
#include "ride/bike/heavyBikeTurns.h"
#include "ride/level/endlessmodeGraphics.h"

namespace enemyride {

engine::Object* playerBike() { return engine::findWithTag("Player"); }

bool raceRunning() { return handleArrow::start && endlessmodeGraphics::gameMode == "Idle"; }

// Without a bike instance or its control script this reads as not crashed.
bool riderCrashed() {
    const heavyBikeTurns* bike = heavyBikeTurns::Instance.get();
    return bike && bike->heavyBikeScript && bike->heavyBikeScript->crash;
}

// Does nothing when the bike or its sound source is absent.
void playOnBike(const engine::AudioClip& clip) {
    if (engine::Object* bike = playerBike())
        if (auto* source = bike->getComponent<engine::AudioSource>()) source->playOneShot(clip);
}

float bikeZ(float fallback) {
    const engine::Object* bike = playerBike();
    return bike ? bike->transform().position().z : fallback;
}

}  // namespace enemyride
