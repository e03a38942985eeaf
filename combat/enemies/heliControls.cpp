/*
 * Keeps the helicopter ahead of the bike, drifts it sideways and raises `heliMove` to ask for a
 * missile. onFrame does the moving and books two repeating timers: rand picks a new drift and
 * resetBool handles the missile cycle. Both flags are static, so the launcher can read and change
 * them.
 */
#include "combat/enemies/heliControls.h"

#include "combat/enemies/EnemyRide.h"
#include "combat/projectiles/RocketDestroy.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/media/AudioSource.h"
#include "ride/bike/tiltControl.h"
#include "ride/level/RideKeys.h"

namespace {
const engine::StaticReset resetHeli{[] {
    heliControls::heliMove = false;
    heliControls::revive = false;
}};
constexpr float kDriftLeft = 1.2f, kDriftRight = 4.25f;
}  // namespace

engine::AudioSource* heliControls::engineSound() const { return getComponent<engine::AudioSource>(); }

void heliControls::onCreate() {
    method("rand", &heliControls::rand);
    method("resetBool", &heliControls::resetBool);
    counter = 0;
    resetOnce = check = true;
    heliMove = revive = false;
    if (engine::AudioSource* sound = engineSound()) {
        const bool off = ridekeys::soundOff();
        sound->setEnabled(!off);
        if (!off) sound->play();
    }
}

void heliControls::onFrame() {
    engine::AudioSource* sound = engineSound();
    // Returning here also stops new timers from being booked; the sound picks up again below once
    // the race runs.
    if (!enemyride::raceRunning() || !tiltControl::startTiltAfterCam) {
        if (sound) sound->pause();
        return;
    }
    if (sound && sound->isActiveAndEnabled() && !sound->isClipPlaying()) sound->play();
    const engine::Object* bike = playerBike ? playerBike.get() : enemyride::playerBike();
    engine::Transform& t = transform();
    if (bike) {
        const glm::vec3 at = t.position();
        t.setPosition({at.x, at.y, bike->transform().position().z + kAhead});
    }
    // `resetOnce` and `check` each allow one pending call at a time, and the callback sets its
    // flag again to permit the next.
    if (resetOnce) {
        invoke("resetBool", kCycle);
        resetOnce = false;
    }
    if (check) {
        invoke("rand", 1.f);
        check = false;
    }
    // Takes the hit flag and skips the drift for this frame only.
    if (RocketDestroy::hit) {
        RocketDestroy::hit = false;
        return;
    }
    const glm::vec3 at = t.position();
    // Puts the helicopter back just inside the edge it reached: x of 4.3 becomes 4.1, and 1.1
    // becomes 1.25.
    if (at.x <= kDriftLeft) t.setPosition({1.25f, at.y, at.z});
    else if (at.x >= kDriftRight) t.setPosition({4.1f, at.y, at.z});
    // With `val` at 0.1 this drifts two units per second.
    t.translate(t.right() * (val * engine::Time::deltaTime() * 20.f));
}

void heliControls::rand() {
    // Swaps direction: a negative drift is followed by a positive one, and zero or a positive one
    // by a draw from -0.1 to 0.
    val = val < 0.f ? engine::Random::Range(0.02f, 0.1f) : engine::Random::Range(-0.1f, 0.f);
    check = true;
}

void heliControls::resetBool() {
    if (revive) {
        ++counter;
        // Calls one, two and three of a pause ask for nothing; the third ends it, so the fourth
        // raises `heliMove` again.
        if (counter > 2) {
            heliMove = revive = false;
            counter = 0;
        }
    } else {
        heliMove = true;
    }
    resetOnce = true;
}
