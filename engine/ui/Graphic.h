#pragma once
#include "engine/core/Component.h"
#include "engine/ui/Color.h"

namespace engine {

// Something a canvas draws: a text or an image, with its colour.
class Graphic : public Component {
public:
    Graphic();
    Graphic(const Graphic&) = default;

    const Color& color() const { return color_; }
    void setColor(const Color& color) { color_ = color; }
    float alpha() const { return color_.a; }
    void setAlpha(float alpha) { color_.a = alpha; }
    // Whether a finger landing on it stops here; off, the finger reaches what lies beneath. A
    // transparent graphic still stops it.
    bool raycastTarget() const { return raycastTarget_; }
    void setRaycastTarget(bool target) { raycastTarget_ = target; }

    // Drawn now: active and enabled under an enabled canvas, not fully transparent, not faded out
    // by a canvas group.
    bool isVisible() const;

private:
    Color color_ = colors::white;
    bool raycastTarget_ = true;
};

}  // namespace engine
