/*
 * Registers shaders as named assets and looks them up by the same name.
 */
#include "engine/render/Shader.h"

#include "engine/core/Resources.h"

namespace engine {

void Shader::add(const std::string& name) { Resources::registerAsset(name, Shader{name}); }

std::optional<Shader> Shader::find(const std::string& name) {
    // Asked first, so an unregistered name gives an empty result without reaching get().
    if (!Resources::has<Shader>(name)) return std::nullopt;
    return *Resources::get<Shader>(name);
}

}  // namespace engine
