/*
 * Finds the motion-vector shader by name, keeps it once found, and builds a separate material for
 * each caller, so that ObjectBlur can store its own matrices in it.
 */
#include "ride/camera/MotionVectorMaterialFactory.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"

namespace {
const engine::StaticReset resetMotionVectorShader{[] { MotionVectorMaterialFactory::m_motionVectorShader.reset(); }};
}

const std::optional<engine::Shader>& MotionVectorMaterialFactory::MotionVectorShader() {
    if (!m_motionVectorShader) m_motionVectorShader = engine::Shader::find(kShaderName);
    return m_motionVectorShader;
}

std::shared_ptr<engine::Material> MotionVectorMaterialFactory::NewMaterial() {
    const auto& shader = MotionVectorShader();
    if (!shader) engine::Log::error(std::string("shader \"") + kShaderName + "\" not found");
    // A missing shader still yields a material, with a default shader, so callers never get null.
    return std::make_shared<engine::Material>(kShaderName, shader.value_or(engine::Shader{}));
}
