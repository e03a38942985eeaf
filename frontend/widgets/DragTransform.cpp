/*
 * Moves an object with the pointer through a routine that a press starts and the release of button
 * 0 ends. onMouseDown fixes depth and offset once, and follow reuses them every frame.
 */
#include "frontend/widgets/DragTransform.h"

#include "engine/core/Input.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace {
constexpr const char* kFollow = "Follow";

glm::vec3 pointerAt(const engine::Camera& camera, float depth) {
    const glm::vec2 pointer = engine::Input::mousePosition();
    return camera.screenToWorldPoint({pointer.x, pointer.y, depth});
}
}  // namespace

void DragTransform::onMouseDown() {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    // A pointer position has no depth, so the object's own is used to turn it into a world point.
    depth = camera->worldToScreenPoint(transform().position()).z;
    offset = transform().position() - pointerAt(*camera, depth);
    // Ends an earlier follow, so that two routines never move the object at once.
    stopRoutine(kFollow);
    startRoutine(follow(), kFollow);
}

engine::Routine DragTransform::follow() {
    while (engine::Input::getMouseButton(0)) {
        // Looked up each frame because the main camera may change during a drag; without one the
        // object waits where it is.
        if (const engine::Camera* camera = engine::Camera::main())
            transform().setPosition(pointerAt(*camera, depth) + offset);
        co_await nextFrame();
    }
}
