/*
 * Casts a ray each frame and draws a line to whatever it meets. onCreate registers the routine
 * under a name so that onFrame can restart it by that name, and onStart fetches the line the
 * routine draws with.
 */
#include "ride/legacy/LaserScript.h"

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/LineRenderer.h"

void LaserScript::onCreate() { routine("FireLaser", &LaserScript::FireLaser); }

void LaserScript::onStart() {
    line = getComponent<engine::LineRenderer>();
    if (line) line->setEnabled(false);
}

void LaserScript::onFrame() {
    if (!engine::Input::getKeyDown(engine::Key::T)) return;
    // Stopping first leaves at most one beam running. A stopped routine does not reach its own
    // clean-up, but the restarted one takes over the line at once.
    stopRoutine("FireLaser");
    startRoutine("FireLaser");
}

engine::Routine LaserScript::FireLaser() {
    if (line) line->setEnabled(true);
    // If "Fire1" is not held when T is pressed, the loop is skipped and the line goes off again
    // immediately.
    while (engine::Input::getButton("Fire1")) {
        const glm::vec3 origin = transform().position();
        const glm::vec3 forward = transform().forward();
        // The full range is the default end; a hit shortens the beam to the hit point.
        glm::vec3 end = origin + forward * kRange;
        engine::RaycastHit hit;
        if (engine::Physics::raycast(origin, forward, kRange, engine::LayerMask::kAll, hit)) {
            engine::Log::info(hit.object().name());
            end = hit.point;
            // Applied on every frame of contact, and at the hit point, so a body struck off centre
            // also turns.
            if (hit.rigidbody) hit.rigidbody->addForceAtPosition(forward * kPush, hit.point);
        }
        if (line) {
            line->setPosition(0, origin);
            line->setPosition(1, end);
        }
        co_await nextFrame();
    }
    if (line) line->setEnabled(false);
}
