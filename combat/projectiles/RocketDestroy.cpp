/*
 * Aims a rocket once at creation and flies it straight until it is dodged, hits or runs out of
 * lifetime. The static hit flag halts all rockets together, and jeepControl clears it while
 * escorting.
 */
#include "combat/projectiles/RocketDestroy.h"

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/physics/Contact.h"
#include "ride/bike/heavyBikeTurnControls.h"
#include "ride/bike/heavyBikeTurns.h"

namespace {
const engine::StaticReset resetRocketDestroy{[] {
    RocketDestroy::bike.reset();
    RocketDestroy::hit = false;
}};
}  // namespace

void RocketDestroy::onCreate() {
    engine::destroy(object(), kLifetime);
    bike = engine::findWithTag("Player");
    if (bike) {
        const glm::vec3 at = bike->transform().position();
        transform().lookAt({at.x + engine::Random::Range(-0.5f, 0.5f), at.y, at.z});
    }
}

void RocketDestroy::onFrame() {
    // A rocket counts as dodged once it is more than 0.5 behind: with the bike at 100, one at 99.4
    // pays. This is tested before hit, so a halted rocket can still pay.
    if (bike && transform().position().z - bike->transform().position().z < -0.5f) {
        heavyBikeTurnControls::score += kDodgePay;
        heavyBikeTurns::opponentCrashedCash += kDodgePay;
        heavyBikeTurns::score += kDodgePay;
        engine::destroy(object());
        return;
    }
    if (!hit) transform().translate(transform().forward() * (kSpeed * engine::Time::deltaTime()));
}

void RocketDestroy::onContact(const engine::Contact& contact) {
    if (contact.tag() != "Player") return;
    hit = true;
    engine::destroy(object());
}
