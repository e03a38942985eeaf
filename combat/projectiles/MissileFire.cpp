/*
 * Places reusable rockets ahead of the bike each time it reaches lastPos, then moves lastPos on by
 * minDistance. onStart decides whether this runs at all; onFrame picks single or paired drops from
 * the remaining distance.
 */
#include "combat/projectiles/MissileFire.h"

#include "combat/enemies/EnemyRide.h"
#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "ride/level/playerHealthBar.h"

float MissileFire::bikeZ() const { return car ? car->transform().position().z : enemyride::bikeZ(); }

void MissileFire::onStart() {
    // Only the last helicopter level of a track drops rockets.
    const int global = engine::App::current().store().getInt("levels", 0);
    // Levels 16, 32 and 48 pass; 0 is ruled out separately because its remainder is also zero.
    if (global <= 0 || global % 16 != 0) {
        setEnabled(false);
        return;
    }
    minDistance = 100;
    z = bikeZ();
    lastPos = z + 100.f;
}

void MissileFire::drop(engine::Object* rocket, float minX, float maxX, float at) {
    if (!rocket) return;
    rocket->transform().setPosition({engine::Random::Range(minX, maxX), kDropHeight, at});
    rocket->setActive(true);
}

void MissileFire::onFrame() {
    if (!enemyride::raceRunning() || playerCrashed || playerDead || levelClear || gameOver) return;
    const float d = playerHealthBar::Remainingdistance;
    if (d > 1000.f && d < 2000.f) {
        if (d <= 1200.f) minDistance = 50;
        z = bikeZ();
        // With a gap of 100, reaching z 500 puts a rocket at 530 and the next drop at 600.
        if (z >= lastPos) {
            drop(missile1.get(), 1.2f, 4.3f, z + kDropAhead);
            lastPos = z + static_cast<float>(minDistance);
        }
    } else if (d <= 1000.f) {
        z = bikeZ();
        // The drop point itself must lie short of the finish marker, so a marker at 1000 ends the
        // drops once z reaches 970.
        const bool beforeFinish = !levelClearTransform || z + 30.f < levelClearTransform->transform().position().z;
        if (z >= lastPos && beforeFinish) {
            // The two x ranges do not overlap, which keeps the pair at least 0.15 apart.
            drop(missile2.get(), 1.2f, 2.7f, z + kDropAhead);
            drop(missile1.get(), 2.85f, 4.3f, z + kDropAhead);
            lastPos = z + static_cast<float>(minDistance);
        }
    }
}
