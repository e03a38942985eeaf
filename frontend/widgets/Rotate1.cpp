#include "frontend/widgets/Rotate1.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "frontend/widgets/Orbit.h"

void Rotate1::onLateFrame() {
    if (!Target) return;
    orbit(transform(), Target->transform().position(), {0.f, 1.f, 0.f}, RotationFactor * engine::Time::deltaTime());
}
