/*
 * Decides when a ride has reached its finish and which ending follows. Two detectors, the position
 * check in onFrame and the trigger callback, lead to handleFinish, and playOnce lets the first of
 * them through and shuts out the rest. handleFinish tests the level's objective, then either flags
 * the time as over or starts the finish show and schedules levelclear by name.
 */
#include "ride/level/desertTrack.h"

#include "combat/enemies/jeepControl.h"
#include "combat/weapons/weaponAI.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/media/Animation.h"
#include "engine/physics/Collider.h"
#include "ride/bike/heavyBikeTurnControls.h"
#include "ride/bike/heavyBikeTurns.h"
#include "ride/camera/PhycamViews.h"
#include "ride/camera/camFollow.h"
#include "ride/level/RideKeys.h"
#include "ride/level/endlessmodeGraphics.h"

void desertTrack::onCreate() {
    method("levelclear", &desertTrack::levelclear);
    method("gameOver", &desertTrack::gameOver);
    playOnce = true;
}

void desertTrack::onStart() {
    if (levelClearMode) player = levelClearMode->player;
    if (const auto* bike = getComponent<heavyBikeTurns>()) childPlayer = bike->player;
}

void desertTrack::onFrame() {
    if (!levelClearObject || !player) return;
    // The line's z minus the player's: with the line at 500, a player at 501 gives -1 and
    // finishes.
    distance = levelClearObject->transform().position().z - player->transform().position().z;
    if (distance <= -1.f && playOnce) handleFinish();
}

void desertTrack::onTriggerEnter(engine::Collider& other) {
    if (other.object().tag().find("Finish") != std::string::npos && playOnce) handleFinish();
}

bool desertTrack::objectiveMet(int realLevel) const {
    // noOfCarsHit has to come down to 0 here, so it holds the cars still to be hit.
    if (realLevel == 13 || realLevel == 14) return weaponAI::noOfCarsHit <= 0;
    // Without a jeep in the ride there is nothing destroyed.
    if (realLevel == 8) return jeep && jeep->health <= 0;
    return true;
}

void desertTrack::handleFinish() {
    const int r = ridekeys::realLevel();
    if (!objectiveMet(r)) {
        engine::Log::info("finish: the level's objective was missed");
        heavyBikeTurnControls::timeover = true;
        playOnce = false;
        return;
    }
    camFollow::reverse = true;
    heavyBikeTurnControls::levelClear = true;
    if (childPlayer)
        if (auto* clips = childPlayer->getComponent<engine::Animation>()) clips->play("extra-stop");
    // The 3 is the length of kFinishViews; change both together.
    PhycamViews::counter = kFinishViews[engine::Random::Range(0, 3)];
    if (mainCamera) mainCamera->changeCamView();
    const bool objectiveLevel = r == 8 || r == 13 || r == 14;
    invoke("levelclear", objectiveLevel ? 2.7f : 3.f);
    playOnce = false;
}

void desertTrack::levelclear() {
    endlessmodeGraphics::gameMode = "LevelComplete";
    if (levelClearMode) levelClearMode->levelCompleteFtn();
}

void desertTrack::gameOver() {
    endlessmodeGraphics::gameMode = "GameOver";
    if (levelClearMode) levelClearMode->gameOverFtn();
}
