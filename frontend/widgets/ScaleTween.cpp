/*
 * Starts the tween on enable and kills it on disable, which is needed because a loop count of -1
 * never finishes by itself.
 */
#include "frontend/widgets/ScaleTween.h"

#include "engine/core/Transform.h"

void ScaleTween::onEnable() {
    tweener = engine::Tween::scale(transform(), kPulseScale, kPulseSeconds)
                  .setEase(engine::Ease::Linear)
                  .setLoops(-1, engine::LoopType::Yoyo)
                  .setRealTime();
}

void ScaleTween::onDisable() { tweener.kill(); }
