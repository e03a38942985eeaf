/*
 * Turns the helicopter's request flag into a missile. onFrame takes the request and books Shoot a
 * second later, and Shoot checks the ride again before it creates anything. A revival goes back
 * the other way, through the flags of heliControls.
 */
#include "combat/enemies/heliMissileShoot.h"

#include "combat/enemies/EnemyRide.h"
#include "combat/enemies/heliControls.h"
#include "combat/projectiles/heliMissileScript.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "ride/bike/heavyBikeTurnControls.h"
#include "ride/bike/heavyBikeTurns.h"

void heliMissileShoot::onCreate() {
    method("Shoot", &heliMissileShoot::Shoot);
    method("Target", &heliMissileShoot::Target);
}

void heliMissileShoot::onStart() {
    shootCount = 0;
    const heavyBikeTurns* body = heavyBikeTurns::Instance.get();
    levelID = body && body->parent && body->parent->name().find("Fatguy") != std::string::npos ? 3 : 2;
}

void heliMissileShoot::onFrame() {
    if (!enemyride::raceRunning()) return;
    if (heliControls::heliMove) {
        // Cleared on taking, so one request books one shot rather than one per frame.
        heliControls::heliMove = false;
        invoke("Shoot", 1.f);
    }
}

void heliMissileShoot::Shoot() {
    playerCrashed = enemyride::riderCrashed();
    playerDead = heavyBikeTurns::isdead;
    levelClear = heavyBikeTurnControls::levelClear;
    gameOver = heavyBikeTurnControls::timeover;
    // The ride may have changed during the delay. Returning before the count goes up means a
    // blocked shot does not use up the first-missile rule below.
    if (!enemyride::raceRunning() || playerCrashed || playerDead || levelClear || gameOver) return;
    // True for the first missile only, and set before that missile is created.
    heliMissileScript::forceMissOnce = shootCount <= 0;
    if (rocket1) {
        engine::Object& missile =
            engine::instantiate(*rocket1, transform().position() - glm::vec3(0.f, 0.5f, 0.f), transform().rotation());
        missile.setActive(true);
    }
    ++shootCount;
}

void heliMissileShoot::Target() {
    // The marker lands 130 behind the launcher along z: from 150 it goes to 20.
    targetPos = {engine::Random::Range(1.2f, 4.5f), 0.139f, transform().position().z - 130.f};
    if (!target) return;
    engine::instantiate(*target, targetPos, transform().rotation()).setActive(true);
}

void heliMissileShoot::revive() {
    // Drops a request not yet taken; heliControls then counts the pause down in resetBool.
    heliControls::heliMove = false;
    heliControls::revive = true;
}
