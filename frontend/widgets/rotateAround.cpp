/*
 * Each physics step turns to the target and then steps sideways; without a target the object stays
 * put.
 */
#include "frontend/widgets/rotateAround.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void rotateAround::onPhysicsStep() {
    if (!targetObj) return;
    transform().lookAt(targetObj->transform().position());
    transform().translate(transform().right() * (static_cast<float>(speed) * engine::Time::deltaTime()));
    glm::vec3 angles = transform().eulerAngles();
    // Replaced last, since lookAt has just set a pitch of its own.
    angles.x = kPitchDegrees;
    transform().setEulerAngles(angles);
}
