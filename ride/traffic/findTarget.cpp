/*
 * Drives junction cars across the road from the player's side. Each frame it picks the nearest
 * tagged car ahead, finds the isMove script on that car's parent, and moves the parent while it is
 * in range and carBrake is clear. carStop sets and clears that static flag, so one brake holds
 * whichever car is the current target.
 */
#include "ride/traffic/findTarget.h"

#include <limits>

#include "engine/core/Object.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/media/AudioSource.h"
#include "ride/bike/handleArrow.h"
#include "ride/bike/heavyBikeTurns.h"
#include "ride/level/RideKeys.h"
#include "ride/level/endlessmodeGraphics.h"
#include "ride/traffic/isMove.h"

namespace {
const engine::StaticReset resetFindTarget{[] { findTarget::startmove = findTarget::carBrake = false; }};
}  // namespace

void findTarget::onStart() {
    startmove = carBrake = false;
    levelNumber = ridekeys::realLevel();
    if (!player) player = &object();
    // Other levels have no crossing to run, so the per-frame search is switched off.
    if (levelNumber != 9 && levelNumber != 10) setEnabled(false);
}

void findTarget::onFrame() {
    // The crossing runs only in a running race.
    if (endlessmodeGraphics::gameMode != "Idle" || !handleArrow::start) return;
    isboost = heavyBikeTurns::boostbool;
    const float ownZ = transform().position().z;
    engine::Object* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (engine::Object* car : engine::findAllWithTag("chowkCar")) {
        const float ahead = car->transform().position().z - ownZ;
        // Cars level with or behind this object are skipped, so the target changes as soon as one
        // is passed.
        if (ahead > 0.f && ahead < best) {
            best = ahead;
            nearest = car;
        }
    }
    carScript.reset();
    if (nearest && nearest->parent()) {
        carScript = nearest->parent()->getComponent<isMove>();
        if (carScript)
            if (auto* sound = nearest->parent()->getComponent<engine::AudioSource>()) {
                // junction::silence disables the source as well as pausing it, so it is enabled
                // before playing.
                sound->setEnabled(true);
                if (!sound->isPlaying()) sound->play();
            }
    }
    if (nearest && carScript) {
        target_obj = nearest->parent();
        dist = target_obj->transform().position().z - ownZ;
        // Measured to the parent, whose z may differ from the tagged child's, hence the negative
        // bound: 25 and -9 are in range, -10 and 26 are not.
        startmove = dist > -10.f && dist <= 25.f;
    } else {
        carBrake = false;
    }
    if (startmove && !carBrake && carScript && target_obj) {
        carScript->rotateTire = true;
        const float step = (isboost ? boostSpeed : speed) * engine::Time::fixedDeltaTime();
        engine::Transform& t = target_obj->transform();
        const std::string& name = target_obj->name();
        // The name decides which local axis the object crosses along, and in which direction.
        if (name == "heavybike") t.translate(t.right() * -step);
        else if (name.find("Low") != std::string::npos) t.translate(t.right() * step);
        else t.translate(t.forward() * -step);
    }
}
