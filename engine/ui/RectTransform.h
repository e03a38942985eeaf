#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/ui/Rect.h"

namespace engine {

// The rectangle of an interface object, laid out against its parent's rectangle.
// The anchored position is the pivot's offset from the anchor reference point; it is kept in the
// object's local position, so moving the transform moves the anchored position too.
class RectTransform : public Component {
public:
    glm::vec2 anchoredPosition() const;
    void setAnchoredPosition(const glm::vec2& position);
    glm::vec2 sizeDelta() const { return sizeDelta_; }
    void setSizeDelta(const glm::vec2& size) { sizeDelta_ = size; }

    // Changing anchors or pivot keeps the anchored position.
    glm::vec2 anchorMin() const { return anchorMin_; }
    glm::vec2 anchorMax() const { return anchorMax_; }
    glm::vec2 pivot() const { return pivot_; }
    void setAnchorMin(const glm::vec2& anchor);
    void setAnchorMax(const glm::vec2& anchor);
    void setAnchors(const glm::vec2& min, const glm::vec2& max);
    void setPivot(const glm::vec2& pivot);

    glm::vec3 localScale() const;
    void setLocalScale(const glm::vec3& scale);

    // Width and height: the size delta plus the stretched share of the parent's size. A root
    // screen-space canvas covers the screen.
    glm::vec2 size() const;
    float width() const { return size().x; }
    float height() const { return size().y; }
    // The rectangle in the object's own coordinates (the pivot at the origin).
    Rect rect() const;
    // Where the rectangle lies on the screen, in pixels.
    Rect screenRect() const;

    RectTransform* parentRect() const;

private:
    glm::vec2 anchorOffset() const;

    glm::vec2 anchorMin_{0.5f};
    glm::vec2 anchorMax_{0.5f};
    glm::vec2 pivot_{0.5f};
    glm::vec2 sizeDelta_{100.f, 100.f};
};

}  // namespace engine
