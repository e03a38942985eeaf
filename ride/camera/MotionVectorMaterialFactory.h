#pragma once
#include <memory>
#include <optional>

#include "engine/render/Material.h"
#include "engine/render/Shader.h"

// Makes the materials that draw an object's motion into the velocity image.
class MotionVectorMaterialFactory {
public:
    static constexpr const char* kShaderName = "Hidden/Motion Vectors";

    // Looked up by name the first time it is needed, and again for as long as it is missing.
    static inline std::optional<engine::Shader> m_motionVectorShader;

    static const std::optional<engine::Shader>& MotionVectorShader();
    // A new material with the motion-vector shader (none when the shader is missing, which is logged).
    static std::shared_ptr<engine::Material> NewMaterial();
};
