/*
 * Builds the effect's material on first use and returns that same one afterwards.
 */
#include "engine/render/ShaderEffect.h"

namespace engine {

Material& ShaderEffect::material() {
    // Name and shader are copied here, so changing `shader` after the first call does not reach
    // the material.
    if (!m_Material) m_Material = std::make_shared<Material>(shader.name, shader);
    return *m_Material;
}

}  // namespace engine
