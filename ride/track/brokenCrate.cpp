/*
 * Throws the piece by setting a random velocity and adding a random force; a piece without a rigid
 * body stays put.
 */
#include "ride/track/brokenCrate.h"

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"

namespace {
// Whole numbers from 1 to 6, so each axis gets a positive push.
float throwOf() { return static_cast<float>(engine::Random::Range(1, 7)); }
}  // namespace

void brokenCrate::onStart() {
    auto* body = getComponent<engine::Rigidbody>();
    if (!body) return;
    const float a = throwOf(), b = throwOf(), c = throwOf();
    body->setVelocity({a, b, c});
    const float d = throwOf(), e = throwOf(), f = throwOf();
    body->addForce({d, e, f});
}
