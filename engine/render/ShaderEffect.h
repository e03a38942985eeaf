#pragma once
#include <memory>

#include "engine/render/CameraEffect.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"

namespace engine {

// An image effect that draws through a material of its own shader. The shader is scene data; the
// material is made from it the first time the effect asks for it, and belongs to this effect only.
class ShaderEffect : public CameraEffect {
public:
    ShaderEffect() = default;
    // A copy has the same shader and makes a material of its own.
    ShaderEffect(const ShaderEffect& other) : CameraEffect(other), shader(other.shader) {}

    Shader shader;
    Material& material();

protected:
    std::shared_ptr<Material> m_Material;
};

}  // namespace engine
