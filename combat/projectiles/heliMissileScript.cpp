/*
 * Flies a missile that turns toward the player each frame until followPlayerOff ends the homing,
 * then keeps its last heading. onStart picks the speed and starts the homing timer; the first
 * contact with the player sets bombHit, which stops the flight for good.
 */
#include "combat/projectiles/heliMissileScript.h"

#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/media/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "ride/level/RideKeys.h"

namespace {
const engine::StaticReset resetHeliMissile{[] { heliMissileScript::forceMissOnce = false; }};
}  // namespace

void heliMissileScript::onCreate() {
    method("followPlayerOff", &heliMissileScript::followPlayerOff);
    method("reset", &heliMissileScript::reset);
}

void heliMissileScript::onStart() {
    once = true;
    bombHit = false;
    follow = true;
    bomb = engine::findWithTag("Player");
    turnToBomb();
    invoke("followPlayerOff", kHoming);
    levelID = ridekeys::realLevel();
    // The flag is used up by the first missile to start, so later ones draw their speed.
    if (forceMissOnce) {
        speed = kSlow;
        forceMissOnce = false;
    } else {
        // The global level, not the level of its track: later tracks fire faster missiles more often.
        const int q = engine::App::current().store().getInt("levels", 0) / 16;
        const int r = engine::Random::Range(0, 30);
        // The level raises both the speed and the odds: at level 40 q is 2, so r below 17 gives 37
        // and any other r gives 26.
        speed = static_cast<float>(q) + (r < q + 15 ? kFast : kSlow);
    }
}

void heliMissileScript::turnToBomb() {
    if (bomb) transform().lookAt(bomb->transform().position());
}

void heliMissileScript::onFrame() {
    if (bombHit) return;
    if (follow) turnToBomb();
    transform().translate(transform().forward() * (speed * engine::Time::deltaTime()));
}

void heliMissileScript::followPlayerOff() { follow = false; }

void heliMissileScript::onContact(const engine::Contact& contact) {
    if (contact.tag() != "Player" || bombHit) return;
    bombHit = true;
    // A burst missile stands where it burst: it must not meet the bike a second time.
    if (auto* collider = getComponent<engine::Collider>()) collider->setEnabled(false);
    if (explosion) {
        explosion->setActive(true);
        // The blast is detached so that it no longer depends on the missile.
        explosion->transform().setParent(nullptr, true);
    }
    if (transform().childCount() > 0) transform().child(0).object().setActive(false);
    once = false;
}

// Restores only the effects and once; bombHit, follow and the collider stay as they are, so this
// alone does not make a burst missile fly again.
void heliMissileScript::reset() {
    once = true;
    if (explotion) explotion->setActive(false);
    if (explosion)
        if (auto* particles = explosion->getComponent<engine::ParticleSystem>()) particles->stop();
}
