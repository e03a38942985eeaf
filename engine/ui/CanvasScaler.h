#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

// Scales a canvas with the screen: the canvas keeps the reference resolution's layout, matched to
// the screen's width (0), its height (1) or a blend between them.
class CanvasScaler : public Component {
public:
    glm::vec2 referenceResolution() const { return referenceResolution_; }
    void setReferenceResolution(const glm::vec2& resolution) { referenceResolution_ = resolution; }
    float matchWidthOrHeight() const { return matchWidthOrHeight_; }
    void setMatchWidthOrHeight(float match);

    float scaleFactor() const;

private:
    glm::vec2 referenceResolution_{1334.f, 750.f};
    float matchWidthOrHeight_ = 0.f;
};

}  // namespace engine
