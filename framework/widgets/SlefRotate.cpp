/*
 * Applies the same turn once per frame, so the speed follows the frame rate.
 */
#include "framework/widgets/SlefRotate.h"

#include "engine/core/Transform.h"

void SlefRotate::onFrame() {
    if (rotate) transform().rotate(axis);
}
