/*
 * Runs an escort that comes back from far ahead, then holds a fixed lead over the bike while
 * drifting sideways. onStart places it through _Awake; after that a racing frame rolls on while
 * the rider is down, closes in while towardPlayer is set, or escorts. onFire reads the static
 * gunName, so that must be set before the call, and it ends in explode once health runs out. The
 * escort step also answers the hit flag it shares with RocketDestroy.
 */
#include "combat/enemies/jeepControl.h"

#include "combat/enemies/EnemyRide.h"
#include "combat/projectiles/RocketDestroy.h"
#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "ride/bike/heavyBikeTurnControls.h"
#include "ride/bike/heavyBikeTurns.h"
#include "ride/level/RideKeys.h"
#include "ride/level/playerHealthBar.h"

namespace {
const engine::StaticReset resetJeep{[] {
    jeepControl::gunName.clear();
    jeepControl::towardPlayer = false;
}};

// The road between which the escort drifts.
constexpr float kDriftLeft = 1.2f, kDriftRight = 4.25f;
}  // namespace

engine::Object& jeepControl::car() const { return enemyCar ? *enemyCar : object(); }

engine::Object* jeepControl::bike() const {
    if (playerBike) return playerBike.get();
    return enemyride::playerBike();
}

void jeepControl::onCreate() {
    method("rand", &jeepControl::rand);
    // The health is there from creation, for the finish and the guns that read it.
    health = 10;
}

void jeepControl::onStart() {
    _Awake();
    check = true;
}

// Any level but 7 or 8 switches the whole object off here, along with its bar and pickup.
void jeepControl::_Awake() {
    levelNumber = ridekeys::realLevel();
    health = 10;
    if (const engine::Object* b = bike()) {
        const glm::vec3 at = car().transform().position();
        // Only z comes from the bike: with the bike at 100 the car starts at 305 and has to close
        // to 120 before the escort begins.
        car().transform().setPosition({at.x, at.y, b->transform().position().z + kStartAhead});
    }
    towardPlayer = true;
    const bool jeepLevel = levelNumber == 7 || levelNumber == 8;
    if (shieldPickup) shieldPickup->setActive(jeepLevel);
    if (healthBar) healthBar->setActive(jeepLevel);
    if (jeepLevel) showHealth(new13);
    object().setActive(jeepLevel);
    const heavyBikeTurns* body = heavyBikeTurns::Instance.get();
    levelID = body && body->parent && body->parent->name().find("Fatguy") != std::string::npos ? 3 : 2;
}

void jeepControl::onFrame() {
    if (!enemyride::raceRunning()) return;
    playerCrashed = enemyride::riderCrashed();
    playerDead = heavyBikeTurns::isdead;
    engine::Transform& own = transform();
    if (playerCrashed || playerDead) {
        own.translate(own.forward() * (20.f * engine::Time::deltaTime()));
        return;
    }
    const engine::Object* b = bike();
    const float bikeZ = b ? b->transform().position().z : own.position().z;
    if (towardPlayer) {
        own.translate(-own.forward() * (40.f * engine::Time::fixedDeltaTime()));
        if (car().transform().position().z - bikeZ <= kEscortAhead) towardPlayer = false;
        return;
    }
    // check allows one pending redraw at a time; without it every escort frame would queue
    // another.
    if (check) invoke("rand", 1.f);
    check = false;
    engine::Transform& t = car().transform();
    glm::vec3 at = t.position();
    // The lead is set before the rocket test, so it holds even on a frame that skips the drift.
    t.setPosition({at.x, at.y, bikeZ + kEscortAhead});
    // Clearing the flag lets the rockets move again, at the cost of this frame's drift.
    if (RocketDestroy::hit) {
        RocketDestroy::hit = false;
        return;
    }
    at = t.position();
    // val keeps its sign here, so the same edge may be met again until rand turns the drift round.
    if (at.x <= kDriftLeft) t.setPosition({1.25f, at.y, at.z});
    else if (at.x >= kDriftRight) t.setPosition({4.1f, at.y, at.z});
    // A val of 0.1 moves the car one unit per second.
    t.translate(t.right() * (val * engine::Time::deltaTime() * 10.f));
}

// Alternates the direction: a negative val is followed by 0.02 to 0.1, any other by -0.1 to 0. The
// first draw starts from 0, so it takes the second range.
void jeepControl::rand() {
    val = val < 0.f ? engine::Random::Range(0.02f, 0.1f) : engine::Random::Range(-0.1f, 0.f);
    check = true;
}

void jeepControl::showHealth(const engine::Texture& look) const {
    if (!healthBar) return;
    if (auto* renderer = healthBar->getComponent<engine::Renderer>()) renderer->material().setMainTexture(look);
}

// Missiles take health from 10 to 7, 4, 1 and -2, so the fourth destroys the jeep. A gunName
// outside the four families costs no health but still gives the sound and the effect.
bool jeepControl::onFire() {
    if (health <= 0) {
        explode();
        return true;
    }
    enemyride::playOnBike(hitSound);
    if (gunName == "pistol" || gunName == "shotgun") health -= 1;
    else if (gunName == "riffle") health -= 2;
    else if (gunName == "missile") health -= 3;
    if (health <= 9) {
        if (health >= 8) showHealth(new13);
        else if (health >= 6) showHealth(new9);
        else if (health >= 3) showHealth(new1);
        else showHealth(new0);
    }
    if (hitEffectPrefab) {
        engine::Object& effect = engine::instantiate(*hitEffectPrefab, transform().position(), glm::quat(1.f, 0.f, 0.f, 0.f));
        effect.setActive(true);
    }
    if (health <= 0) {
        explode();
        return true;
    }
    return false;
}

// The wreck is shown and detached before the jeep is switched off, so that it does not disappear
// with its parent.
void jeepControl::explode() {
    enemyride::playOnBike(exploisionSound);
    if (explodedJeep) {
        explodedJeep->setActive(true);
        explodedJeep->transform().setParent(nullptr, true);
    }
    object().setActive(false);
    if (playerHealthBar::Remainingdistance >= 1000.f) engine::App::current().store().setString("fireStormDestroyed", "true");
    if (levelClear) levelClear->transform().setPosition({2.85f, -0.075f, transform().position().z + 10.f});
}
