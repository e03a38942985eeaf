/*
 * Readies an obstacle to be thrown, adding a body first if needed so that the caller's velocity
 * and force have something to act on.
 */
#include "ride/track/LooseBody.h"

#include "engine/core/Object.h"
#include "engine/physics/Rigidbody.h"

namespace trackplacement {

engine::Rigidbody& looseBody(engine::Object& obstacle) {
    auto* body = obstacle.getComponent<engine::Rigidbody>();
    if (!body) body = &obstacle.addComponent<engine::Rigidbody>();
    body->setKinematic(false);
    body->setConstraints(engine::Rigidbody::None);
    return *body;
}

}  // namespace trackplacement
