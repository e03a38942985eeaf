/*
 * Feeds the ride HUD from the bike's state. At the start it finds the bike script, places the
 * finish line and schedules the text refresh. Each frame then copies the hit count and flight
 * flags, and works out health, metres left and a smoothed speed. The texts are written by a slower
 * repeating call that reads those results.
 */
#include "ride/level/playerHealthBar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ride/bike/heavyBikeTurnControls.h"
#include "ride/bike/heavyBikeTurns.h"
#include "ride/camera/PhycamViews.h"
#include "ride/level/RideKeys.h"
#include "ride/level/endlessmodeGraphics.h"

namespace {
const engine::StaticReset resetRideHud{[] { playerHealthBar::Remainingdistance = 0.f; }};

constexpr float kSpeedToKmh = 7.5f;
constexpr float kBoostSpeedFactor = 1.5f;
}  // namespace

// invokeRepeating finds the method by this name, so both strings must match.
void playerHealthBar::onCreate() { method("UpdateDistance", &playerHealthBar::UpdateDistance); }

float playerHealthBar::GetTargetPosition() const {
    const int level = ridekeys::realLevel();
    // A level outside the table gets a finish at z 0 instead of a read past its end.
    return level >= 0 && level < static_cast<int>(kFinishZ.size()) ? kFinishZ[static_cast<std::size_t>(level)] : 0.f;
}

void playerHealthBar::onStart() {
    crashAttackCount = heavyBikeTurnControls::getCrashAttackCount();
    speedMul = 1.f;
    ramp = jump = false;
    // The script must be fetched before target is switched to the rider model on the next line, as
    // it is looked up on the scene's bike.
    if (target) heavyBikeTurnsScript = target->getComponent<heavyBikeTurns>();
    if (heavyBikeTurnsScript && heavyBikeTurnsScript->player) target = heavyBikeTurnsScript->player;
    tempHealth = 4;
    levelClearLoc = GetTargetPosition();
    if (levelClearTransform) levelClearTransform->transform().setPosition({kFinishX, kFinishY, levelClearLoc});
    invokeRepeating("UpdateDistance", 1.f, 0.1f);
}

void playerHealthBar::SetHealthVal(int health) {
    if (health == tempHealth) return;
    if (healthSlider) healthSlider->setValue(static_cast<float>(health));
    tempHealth = health;
}

void playerHealthBar::showBarLine(bool shown) {
    if (barLine && barLine->activeSelf() != shown) barLine->setActive(shown);
}

void playerHealthBar::onFrame() {
    const heavyBikeTurns* bike = heavyBikeTurnsScript.get();
    gameOver = endlessmodeGraphics::gameMode;
    if (bike) {
        counter = bike->counter;
        ramp = bike->flyoverStart;
        jump = bike->isJumping;
    }
    levelClear = heavyBikeTurnControls::levelClear;
    playerDeath = heavyBikeTurnControls::isdead;
    // The rest of this frame still runs, so the distance is published once more.
    if (levelClear) object().setActive(false);

    if (healthSlider) {
        if (playerDeath) {
            SetHealthVal(0);
        } else if (!levelClear && crashAttackCount > 0) {
            // Hits left are scaled to the slider's range and cut to a whole number: on a slider
            // from 0 to 100 with a limit of 6, two hits leave 66. The test above also prevents a
            // division by zero.
            const float low = healthSlider->minValue();
            const float range = healthSlider->maxValue() - low;
            SetHealthVal(static_cast<int>(low + range * static_cast<float>(crashAttackCount - counter) /
                                                    static_cast<float>(crashAttackCount)));
        }
        const bool airborne = jump || ramp;
        // In modes other than "Idle" and "GameOver" the slider keeps its last state unless the
        // level is cleared or the bike is in the air.
        if (gameOver == "GameOver" || levelClear || airborne) healthSlider->setEnabled(false);
        else if (gameOver == "Idle") healthSlider->setEnabled(true);
    }

    if (target) {
        // Positive while the finish lies ahead, as the ride runs towards greater z: a finish at
        // 200 and a rider at 50.4 give 150.
        distance = std::nearbyint(levelClearLoc - target->transform().position().z);
        Remainingdistance = distance;
    }

    float s = 0.f;
    if (bike && bike->parent)
        if (const auto* body = bike->parent->getComponent<engine::Rigidbody>())
            s = std::nearbyint(glm::length(body->velocity()) * kSpeedToKmh);
    const float dt = engine::Time::deltaTime();
    const bool boosting = heavyBikeTurns::boostbool;
    const float goal = boosting ? kBoostSpeedFactor : 1.f;
    // Eases the shown speed towards 1.5 times while boosting, and back twice as fast. A 0.02
    // second frame moves it from 1 to 1.01. The clamp stops a long frame from overshooting the
    // goal. The body's own velocity is not touched.
    speedMul += (goal - speedMul) * std::clamp(boosting ? dt : 2.f * dt, 0.f, 1.f);
    speed = speedMul * s;

    showBarLine(!ramp && !levelClear && counter != crashAttackCount && PhycamViews::counter != 11 &&
                PhycamViews::counter != 12);
}

// Runs ten times a second, so the figures stay readable while the values change each frame. The
// casts drop the fraction of the speed.
void playerHealthBar::UpdateDistance() {
    distanceRemained = std::to_string(static_cast<long long>(distance)) + " m";
    if (distanceText) distanceText->setText(distanceRemained);
    if (speedText) speedText->setText(std::to_string(static_cast<long long>(speed)) + "Km/h");
}
