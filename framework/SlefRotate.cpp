/*
 * Applies axis once per frame while rotate is set, unscaled by elapsed time.
 */
#include "framework/SlefRotate.h"

#include "engine/Transform.h"

void SlefRotate::onFrame() {
    if (rotate) transform().rotate(axis);
}
