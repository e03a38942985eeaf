/*
 * Moves the camera to a random point around its saved local position each frame until the duration
 * runs out, then holds it at that position. The position is saved on enabling, so the camera must
 * be at rest then.
 */
#include "ride/camera/cameraShake.h"

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"

void cameraShake::onCreate() {
    if (!camTransform) camTransform = &object();
}

void cameraShake::onEnable() {
    if (camTransform) originalPos = camTransform->transform().localPosition();
}

void cameraShake::onFrame() {
    if (!camTransform) return;
    engine::Transform& t = camTransform->transform();
    if (shakeDuration > 0.f) {
        t.setLocalPosition(originalPos + engine::math::randomInsideUnitSphere() * shakeAmount);
        shakeDuration -= engine::Time::deltaTime() * decreaseFactor;
    } else {
        shakeDuration = 0.f;
        t.setLocalPosition(originalPos);
    }
}
