/*
 * Puts the object under a new container and turns that container each frame, so the object itself
 * is not rotated here.
 */
#include "framework/widgets/CameraFacingBillboard.h"

#include "engine/render/Camera.h"
#include "engine/core/Object.h"

void CameraFacingBillboard::onCreate() {
    if (autoInit) {
        m_Camera = engine::Camera::main();
        amActive = true;
    }
    engine::Object& container = engine::spawn(engine::Object::create("GRP_" + object().name()));
    // The container takes the object's position first, so that it turns about that point.
    container.transform().setPosition(transform().position());
    myContainer = container;
    transform().setParent(&container.transform());
}

void CameraFacingBillboard::onFrame() {
    if (!amActive || !m_Camera || !myContainer) return;
    const engine::Transform& camera = m_Camera->transform();
    engine::Transform& holder = myContainer->transform();
    // Aims one step against the camera's forward direction, not at the camera itself, so
    // billboards in different places stay parallel.
    holder.lookAt(holder.position() - camera.forward(), camera.up());
}
