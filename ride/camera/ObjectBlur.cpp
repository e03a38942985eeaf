/*
 * Gives one object's motion to the blur effect. While enabled it is registered with
 * MotionBlurEffect; each late frame it stores its current and previous matrices in its own motion
 * material, and the effect calls the two render methods to swap that material in and out around
 * the velocity pass.
 */
#include "ride/camera/ObjectBlur.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "ride/camera/CameraInfo.h"
#include "ride/camera/MotionBlurEffect.h"
#include "ride/camera/MotionVectorMaterialFactory.h"

void ObjectBlur::onEnable() { MotionBlurEffect::RegisterObject(*this); }

void ObjectBlur::onDisable() { MotionBlurEffect::DeregisterObject(*this); }

void ObjectBlur::onStart() {
    m_stretchMaterial = MotionVectorMaterialFactory::NewMaterial();
    if (auto* renderer = getComponent<engine::Renderer>()) {
        renderer->material();  // the renderer's own copy, as it is swapped back later
        m_regularMaterial = renderer->sharedMaterial();
    } else {
        engine::Log::warning("motion blur on \"" + name() + "\": no renderer to blur");
    }
    // Starts with the present placement, so the first frame shows no movement of the object
    // itself.
    m_prevModelMatrix = transform().localToWorld();
}

void ObjectBlur::onLateFrame() {
    if (!m_stretchMaterial) return;
    const glm::mat4 model = transform().localToWorld();
    const glm::mat4 mv = CameraInfo::ViewMatrix * model;
    m_stretchMaterial->setMatrix("_mv", mv);
    m_stretchMaterial->setMatrix("_mvPrev", CameraInfo::PrevViewMatrix * m_prevModelMatrix);
    // The inverse transpose keeps normals perpendicular to the surface under uneven scaling.
    m_stretchMaterial->setMatrix("_mvInvTrans", glm::inverse(glm::transpose(mv)));
    m_stretchMaterial->setMatrix("_mvpPrev", CameraInfo::PrevViewProjMatrix * m_prevModelMatrix);
    // Saved last, since the lines above still need the previous frame's placement.
    m_prevModelMatrix = model;
}

void ObjectBlur::PreMotionRender() {
    auto* renderer = getComponent<engine::Renderer>();
    // Not started yet (enabled during this frame): nothing to draw with.
    if (!renderer || !m_stretchMaterial) return;
    renderer->material();
    // Taken again for each pass, so a material changed since onStart is the one put back.
    m_regularMaterial = renderer->sharedMaterial();
    renderer->setMaterial(m_stretchMaterial);
}

void ObjectBlur::PostMotionRender() {
    auto* renderer = getComponent<engine::Renderer>();
    // If nothing was saved there is nothing to restore, and the renderer is left alone.
    if (!renderer || !m_stretchMaterial || !m_regularMaterial) return;
    renderer->setMaterial(m_regularMaterial);
}
