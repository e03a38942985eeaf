#pragma once
#include <glm/glm.hpp>
#include <map>
#include <string>
#include <string_view>

#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/ui/Color.h"

namespace engine {

// Named shader properties: textures, colours, matrices and numbers. The main texture and the
// colour are the properties "_MainTex" and "_Color". Materials are shared between renderers
// through std::shared_ptr; a renderer's own copy comes from Renderer::material().
class Material {
public:
    explicit Material(std::string name = "Material", Shader shader = {});

    std::string name;
    Shader shader;

    const Texture* mainTexture() const { return getTexture("_MainTex"); }
    void setMainTexture(const Texture& texture) { setTexture("_MainTex", texture); }
    Color color() const { return getColor("_Color"); }
    void setColor(const Color& color) { setColor("_Color", color); }

    void setTexture(std::string_view property, const Texture& texture);
    // nullptr when the property holds no texture.
    const Texture* getTexture(std::string_view property) const;
    void setColor(std::string_view property, const Color& color);
    Color getColor(std::string_view property) const;  // white when unset
    void setMatrix(std::string_view property, const glm::mat4& matrix);
    glm::mat4 getMatrix(std::string_view property) const;  // identity when unset
    void setFloat(std::string_view property, float value);
    float getFloat(std::string_view property) const;  // 0 when unset
    bool hasProperty(std::string_view property) const;

private:
    std::map<std::string, Texture, std::less<>> textures_;
    std::map<std::string, Color, std::less<>> colors_;
    std::map<std::string, glm::mat4, std::less<>> matrices_;
    std::map<std::string, float, std::less<>> floats_;
};

}  // namespace engine
