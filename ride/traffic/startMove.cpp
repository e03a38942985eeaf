/*
 * Decides each frame whether a traffic car group drives, from its z gaps to the player and to the
 * finish, and sets its flares by the same player gap. A wreck ends the frame early.
 */
#include "ride/traffic/startMove.h"

#include "engine/core/Object.h"
#include "engine/render/LightFlare.h"

void startMove::onStart() {
    player = engine::findWithTag("Player");
    if (!finishLine) finishLine = engine::findWithTag("Finish");
}

void startMove::onFrame() {
    const float z = transform().position().z;
    // Without a player the gap is 0, within the flares' range, so the drive test checks the player
    // too.
    const float dz = player ? z - player->transform().position().z : 0.f;
    for (engine::LightFlare* flare : {laser.get(), subtle.get()}) {
        if (!flare) continue;
        if (dz >= -0.5f && dz <= 10.f) {
            // From 0.15 this takes about 18 frames.
            if (flare->brightness < 0.33f) flare->brightness += 0.01f;
        } else {
            flare->brightness = 0.15f;
        }
    }
    if (missileHit) {
        startMoving = false;
        return;
    }
    if (finishLine && finishLine->transform().position().z - z <= kFinishStop) startMoving = false;
    else startMoving = player && dz <= kDriveReach;
    if (playHitEffectOnce) {
        if (hitEffect) engine::instantiate(*hitEffect, transform().position(), glm::quat(1.f, 0.f, 0.f, 0.f)).setActive(true);
        playHitEffectOnce = false;
    }
}
