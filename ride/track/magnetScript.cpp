/*
 * Recycles one pickup along the road and switches the shared magnetOn flag. Passing it or taking
 * it sends it ahead through moveAhead; taking it also turns on the effect and schedules reset,
 * which ends both.
 */
#include "ride/track/magnetScript.h"

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Statics.h"
#include "engine/media/AudioSource.h"
#include "engine/physics/Collider.h"
#include "ride/bike/heavyBikeTurns.h"
#include "ride/track/PickupLanes.h"

namespace {
const engine::StaticReset resetMagnet{[] { magnetScript::magnetOn = false; }};
}

void magnetScript::onCreate() { method("reset", &magnetScript::reset); }

void magnetScript::onStart() {
    xAxisLanes = pickuplanes::kLanes;
    once = true;
    magnetOn = false;
    // From here on the rider model is used, both for the distance test and as the owner of the
    // sound source.
    if (player)
        if (const auto* bike = player->getComponent<heavyBikeTurns>(); bike && bike->player) player = bike->player;
}

void magnetScript::moveAhead() {
    const glm::vec3 at = transform().position();
    const float lane = xAxisLanes[static_cast<std::size_t>(engine::Random::Range(0, 3))];
    transform().setPosition({lane, at.y, at.z + kAhead});
}

void magnetScript::onFrame() {
    // With the player at z 100, a pickup at 99 gives -1 and jumps to 599.
    if (player && transform().position().z - player->transform().position().z <= -1.f) moveAhead();
}

void magnetScript::onTriggerEnter(engine::Collider& other) {
    if (other.object().tag() != "Player" || !once) return;
    moveAhead();
    // Stays false until reset, so a second pickup cannot overlap a running magnet.
    once = false;
    if (player)
        if (auto* sound = player->getComponent<engine::AudioSource>(); sound && sound->isActiveAndEnabled())
            sound->playOneShot(audioSound);
    magnetOn = true;
    if (magnetEffect) magnetEffect->setActive(true);
    invoke("reset", kSeconds);
}

void magnetScript::reset() {
    once = true;
    magnetOn = false;
    if (magnetEffect) magnetEffect->setActive(false);
}
