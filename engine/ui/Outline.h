/*
 * Holds the color and distance of an outline effect as plain values; the setters just store them
 * and draw nothing, so whatever draws the outline has to read them through the getters.
 */
#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/ui/Color.h"

namespace engine {

// An outline drawn around the object's text or image.
class Outline : public Component {
public:
    const Color& effectColor() const { return effectColor_; }
    void setEffectColor(const Color& color) { effectColor_ = color; }
    glm::vec2 effectDistance() const { return effectDistance_; }
    void setEffectDistance(const glm::vec2& distance) { effectDistance_ = distance; }

private:
    Color effectColor_{0.f, 0.f, 0.f, 0.5f};
    glm::vec2 effectDistance_{1.f, -1.f};
};

}  // namespace engine
