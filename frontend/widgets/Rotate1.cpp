/*
 * Scales the angle by the frame time, so the speed does not depend on the frame rate; without a
 * target nothing moves.
 */
#include "frontend/widgets/Rotate1.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void Rotate1::onLateFrame() {
    if (!Target) return;
    transform().rotateAround(Target->transform().position(), {0.f, 1.f, 0.f}, RotationFactor * engine::Time::deltaTime());
}
