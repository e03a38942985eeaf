/*
 * Stores shader properties in four maps, one for each kind of value, through the shared helpers
 * put() and read(). As the maps are separate, one name can hold a colour and a number at the same
 * time, and setting one leaves the other alone. Reading an unset property does not add it.
 */
#include "engine/render/Material.h"

namespace engine {
namespace {
template <class Map, class Value>
void put(Map& map, std::string_view key, const Value& value) {
    // Looks up by string_view and builds a std::string just for a new key; this relies on the
    // maps' std::less<> comparator.
    if (auto it = map.find(key); it != map.end()) it->second = value;
    else map.emplace(std::string(key), value);
}

template <class Map, class Value>
Value read(const Map& map, std::string_view key, const Value& fallback) {
    auto it = map.find(key);
    return it == map.end() ? fallback : it->second;
}
}  // namespace

Material::Material(std::string name, Shader shader) : name(std::move(name)), shader(std::move(shader)) {}

void Material::setTexture(std::string_view property, const Texture& texture) { put(textures_, property, texture); }

const Texture* Material::getTexture(std::string_view property) const {
    auto it = textures_.find(property);
    // The pointer leads into the map. Adding other textures leaves it valid, while setting this
    // property again changes the texture it points to.
    return it == textures_.end() ? nullptr : &it->second;
}

void Material::setColor(std::string_view property, const Color& color) { put(colors_, property, color); }
Color Material::getColor(std::string_view property) const { return read(colors_, property, Color(1.f)); }
void Material::setMatrix(std::string_view property, const glm::mat4& matrix) { put(matrices_, property, matrix); }
glm::mat4 Material::getMatrix(std::string_view property) const { return read(matrices_, property, glm::mat4(1.f)); }
void Material::setFloat(std::string_view property, float value) { put(floats_, property, value); }
float Material::getFloat(std::string_view property) const { return read(floats_, property, 0.f); }

bool Material::hasProperty(std::string_view property) const {
    // Counts what was set, whatever the value: a number set to 0 is present, though getFloat()
    // gives 0 for an unset one too.
    return textures_.count(property) || colors_.count(property) || matrices_.count(property) ||
           floats_.count(property);
}

}  // namespace engine
