#pragma once
#include <glm/glm.hpp>

#include "engine/ui/Listeners.h"
#include "engine/ui/LocalRef.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// A view onto content larger than itself. The normalized position runs from 0 to 1 on each axis:
// 0 shows the content's left (bottom) edge, 1 its right (top) edge. Content that fits the view
// does not scroll and reads 0.
class ScrollRect : public Component {
public:
    Listeners<glm::vec2> onValueChanged;

    RectTransform* content() const { return content_.get(object()); }
    void setContent(RectTransform* content) { content_.set(object(), content); }
    // The visible window; the scroll view's own rectangle when none is set.
    RectTransform* viewport() const;
    void setViewport(RectTransform* viewport) { viewport_.set(object(), viewport); }
    bool horizontal() const { return horizontal_; }
    void setHorizontal(bool on) { horizontal_ = on; }
    bool vertical() const { return vertical_; }
    void setVertical(bool on) { vertical_ = on; }

    glm::vec2 normalizedPosition() const;
    void setNormalizedPosition(const glm::vec2& position);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void setHorizontalNormalizedPosition(float x) { setNormalizedPosition({x, normalizedPosition().y}); }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void setVerticalNormalizedPosition(float y) { setNormalizedPosition({normalizedPosition().x, y}); }

    // Scrolls (on the axes that scroll) so `item`, a part of the content, sits as near the middle
    // of the view as the content allows.
    void scrollTo(const RectTransform& item);

private:
    struct Bounds {
        glm::vec2 min{0.f};
        glm::vec2 max{0.f};
    };
    Bounds inView(const RectTransform& rect) const;
    void moveContent(const glm::vec2& viewDelta);

    LocalRef<RectTransform> content_;
    LocalRef<RectTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
};

}  // namespace engine
