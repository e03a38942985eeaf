#pragma once
// What the enemies read of the ride every frame: the player's bike and the rider's flags.
#include <string>

#include "engine/core/Object.h"

namespace engine {
struct AudioClip;
}

namespace enemyride {

// The object tagged "Player" (the bike root), or none.
engine::Object* playerBike();
// The race has started and the level state is "Idle".
bool raceRunning();
// The rider's crashed flag (the survival crash).
bool riderCrashed();
// Plays `clip` once on the bike's own sound source.
void playOnBike(const engine::AudioClip& clip);
// The bike's z, or `fallback` without a bike.
float bikeZ(float fallback = 0.f);

}  // namespace enemyride
