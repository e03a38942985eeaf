#include "combat/projectiles/MissleDestroy.h"

#include "engine/core/Object.h"
#include "engine/core/Statics.h"

namespace {
const engine::StaticReset resetMissleDestroy{[] { MissleDestroy::car.reset(); }};
}  // namespace

void MissleDestroy::onCreate() { car = engine::findWithTag("Player"); }

void MissleDestroy::onFrame() {
    if (gone_ || !car || car->transform().position().z <= transform().position().z) return;
    // Once is enough: the removal is already on its way.
    gone_ = true;
    if (explosionEffect) engine::destroy(*explosionEffect, kDelay);
    engine::destroy(object(), kDelay);
}
