/*
 * Fires rockets through a chain of delayed calls: Shoot books its own next run, so a path that
 * books nothing ends the chain. Each run turns the launcher to the bike, then pauses for a
 * revival, fires, or waits for a player who is down.
 */
#include "combat/enemies/Rocketshoot.h"

#include "combat/enemies/EnemyRide.h"
#include "combat/enemies/jeepControl.h"
#include "engine/core/Object.h"
#include "engine/core/Statics.h"
#include "ride/bike/heavyBikeTurnControls.h"
#include "ride/bike/heavyBikeTurns.h"
#include "ride/level/playerHealthBar.h"

namespace {
const engine::StaticReset resetRocketshoot{[] {
    Rocketshoot::shootRange = 5.f;
    Rocketshoot::jeepRevive = false;
}};
}  // namespace

engine::Object* Rocketshoot::target() const { return bike ? bike.get() : enemyride::playerBike(); }

void Rocketshoot::onCreate() {
    method("Shoot", &Rocketshoot::Shoot);
    method("reviveOff", &Rocketshoot::reviveOff);
    shootRange = 5.f;
    // A pause asked for in a ride that ended in the revival offer is not this ride's.
    jeepRevive = false;
}

void Rocketshoot::onStart() {
    const heavyBikeTurns* body = heavyBikeTurns::Instance.get();
    levelID = body && body->parent && body->parent->name().find("Fatguy") != std::string::npos ? 3 : 2;
    invoke("Shoot", kFirstShot);
}

void Rocketshoot::Shoot() {
    if (const engine::Object* b = target()) transform().lookAt(b->transform().position());
    // The pause replaces this shot: reviveOff runs ten seconds later and books Shoot one second
    // after that, so firing can resume after eleven.
    if (jeepRevive) {
        cancelInvoke("Shoot");
        invoke("reviveOff", kRevivePause);
        return;
    }
    const float left = playerHealthBar::Remainingdistance;
    // The interval only shrinks as the distance runs down: 1600 left keeps 5 s, 1200 gives 3 s and
    // 700 gives 2 s.
    if (left <= 700.f) shootRange = 2.f;
    else if (left <= 1500.f) shootRange = 3.f;
    playerCrashed = enemyride::riderCrashed();
    playerDead = heavyBikeTurns::isdead;
    levelClear = heavyBikeTurnControls::levelClear;
    gameOver = heavyBikeTurnControls::timeover;
    if (enemyride::raceRunning()) {
        if (!playerCrashed && !playerDead && !levelClear && !gameOver && jeep && jeep->health > 0 && rocket) {
            enemyride::playOnBike(missileFireSound);
            engine::Object& shot = engine::instantiate(*rocket, transform().position() - glm::vec3(0.f, 0.5f, 0.f),
                                                       transform().rotation());
            shot.setActive(true);
        }
        // Booked even when no rocket left, so the chain outlives a skipped shot.
        invoke("Shoot", shootRange);
    }
    // Drops the run booked just above, leaving a single one in seven seconds instead of two.
    if (playerCrashed || playerDead) {
        cancelInvoke("Shoot");
        invoke("Shoot", kDownPoll);
    }
}

void Rocketshoot::reviveOff() {
    // Cleared before Shoot runs again, or that run would start another pause.
    jeepRevive = false;
    invoke("Shoot", 1.f);
}

void Rocketshoot::revive() { jeepRevive = true; }
