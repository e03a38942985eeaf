/*
 * Turns the object 600 degrees a second at 60 frames.
 */
#include "frontend/widgets/rotate.h"

#include "engine/core/Transform.h"

void rotate::onFrame() { transform().rotate({0.f, kDegreesPerFrame, 0.f}); }
