/*
 * Gives a new rigid body a random velocity and an extra push, once.
 */
#include "combat/projectiles/missileHitEffect.h"

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"

namespace {
// Adding one keeps the upper bound within the draw: draw(1, 3) can give 3.
float draw(int from, int to) { return static_cast<float>(engine::Random::Range(from, to + 1)); }
}  // namespace

void missileHitEffect::onCreate() {
    auto* body = getComponent<engine::Rigidbody>();
    if (!body) return;
    const float a = draw(1, 3), b = draw(2, 5), c = draw(1, 3);
    body->setVelocity({a, b, c});
    const float d = draw(1, 3), e = draw(2, 5), f = draw(1, 3);
    body->addForce({d, e, f});
}
