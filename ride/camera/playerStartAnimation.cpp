/*
 * Plays a timed sequence on a rider model, chained through named callbacks and one routine, with
 * missing clips or objects skipped.
 */
#include "ride/camera/playerStartAnimation.h"

#include "engine/core/Object.h"
#include "engine/media/Animation.h"

void playerStartAnimation::onCreate() {
    method("driftBike", &playerStartAnimation::driftBike);
    method("smokeoff", &playerStartAnimation::smokeoff);
    routine("accelerateBike", &playerStartAnimation::accelerateBike);
}

void playerStartAnimation::onStart() {
    if (auto* clips = getComponent<engine::Animation>()) {
        if (auto* state = clips->state(accelerate)) state->speed = 2.f;
        clips->play(accelerate);
    }
    startRoutine("accelerateBike");
}

engine::Routine playerStartAnimation::accelerateBike() {
    co_await wait(2.f);
    if (auto* clips = getComponent<engine::Animation>()) clips->play(accelerate);
    // Counted from the start, the acceleration clip replays at 2 s, nitro appears at 2.75 s, the
    // drift and smoke begin at 4.75 s, and smokeoff follows at 12.25 s. The drift is scheduled
    // before the wait, so its delay runs alongside it.
    invoke("driftBike", 2.75f);
    co_await wait(0.75f);
    if (nitro) nitro->setActive(true);
}

void playerStartAnimation::driftBike() {
    if (auto* clips = getComponent<engine::Animation>()) clips->play(drift);
    if (smoke) smoke->setActive(true);
    invoke("smokeoff", 7.5f);
}

void playerStartAnimation::smokeoff() {
    if (smoke) smoke->setActive(false);
    if (skid) skid->setActive(false);
}
