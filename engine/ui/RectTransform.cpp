/*
 * Converts between anchors, pivot and size delta on one side and the transform's local position on
 * the other. Only the local position is stored; the anchored position is derived from it through
 * anchorOffset(), which depends on the parent's size. size() climbs the parents until it meets a
 * root screen canvas or an object whose parent has no rectangle, and rect() and screenRect() build
 * on it.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"

namespace engine {

// Looks at the direct parent only: a plain object in between cuts the chain, even if a rectangle
// lies further up.
RectTransform* RectTransform::parentRect() const {
    Object* parent = object().parent();
    return parent ? parent->getComponent<RectTransform>() : nullptr;
}

// The anchor reference point in the parent's own coordinates, whose origin is the parent's pivot.
// Anchors at {0, 1} in a 200 by 100 parent with a centered pivot give {-100, 50}, its top-left
// corner.
glm::vec2 RectTransform::anchorOffset() const {
    const RectTransform* parent = parentRect();
    if (!parent) return glm::vec2(0.f);
    const glm::vec2 reference = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
    return (reference - parent->pivot()) * parent->size();
}

glm::vec2 RectTransform::anchoredPosition() const {
    return glm::vec2(transform().localPosition()) - anchorOffset();
}

void RectTransform::setAnchoredPosition(const glm::vec2& position) {
    const glm::vec2 local = position + anchorOffset();
    const glm::vec3 old = transform().localPosition();
    // Layout works in two dimensions, so the depth is carried over unchanged.
    transform().setLocalPosition({local.x, local.y, old.z});
}

void RectTransform::setAnchorMin(const glm::vec2& anchor) { setAnchors(anchor, anchorMax_); }
void RectTransform::setAnchorMax(const glm::vec2& anchor) { setAnchors(anchorMin_, anchor); }

void RectTransform::setAnchors(const glm::vec2& min, const glm::vec2& max) {
    // Read before the anchors change, because the getter uses them; writing it back afterwards
    // moves the local position instead.
    const glm::vec2 kept = anchoredPosition();
    anchorMin_ = min;
    anchorMax_ = max;
    setAnchoredPosition(kept);
}

void RectTransform::setPivot(const glm::vec2& pivot) {
    const glm::vec2 kept = anchoredPosition();
    pivot_ = pivot;
    setAnchoredPosition(kept);
}

glm::vec3 RectTransform::localScale() const { return transform().localScale(); }
void RectTransform::setLocalScale(const glm::vec3& scale) { transform().setLocalScale(scale); }

glm::vec2 RectTransform::size() const {
    if (const Canvas* canvas = object().getComponent<Canvas>();
        canvas && canvas->isRootCanvas() && canvas->renderMode() != RenderMode::WorldSpace) {
        // The floor avoids a division by zero when the scale factor is 0.
        const float scale = std::max(canvas->scaleFactor(), 1e-6f);
        return glm::vec2(Screen::width(), Screen::height()) / scale;
    }
    const RectTransform* parent = parentRect();
    const glm::vec2 parentSize = parent ? parent->size() : glm::vec2(0.f);
    // A delta of -20 with anchors from 0 to 1 in a 300 wide parent gives 280.
    return sizeDelta_ + (anchorMax_ - anchorMin_) * parentSize;
}

Rect RectTransform::rect() const {
    const glm::vec2 s = size();
    return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

Rect RectTransform::screenRect() const {
    const Rect local = rect();
    const Canvas* canvas = nullptr;
    // Keeps overwriting on the way up, so the topmost canvas wins over nested ones.
    for (const Object* o = &object(); o; o = o->parent())
        if (const Canvas* c = o->getComponent<Canvas>()) canvas = c;
    // All four corners are needed, since under rotation any of them can be the outermost.
    const glm::vec2 corners[] = {local.min(), local.max(), {local.x, local.y + local.height}, {local.x + local.width, local.y}};
    glm::vec2 lo(0.f), hi(0.f);
    bool first = true;
    for (const glm::vec2& corner : corners) {
        glm::vec3 p = transform().transformPoint({corner.x, corner.y, 0.f});
        glm::vec2 screen(p);
        if (canvas) {
            const glm::vec3 inCanvas = canvas->transform().inverseTransformPoint(p);
            screen = glm::vec2(inCanvas) * canvas->scaleFactor();
            // Canvas coordinates are taken from the middle of the screen, so half its size moves
            // the origin to a corner.
            if (canvas->renderMode() != RenderMode::WorldSpace)
                screen += glm::vec2(Screen::width(), Screen::height()) * 0.5f;
        }
        lo = first ? screen : glm::min(lo, screen);
        hi = first ? screen : glm::max(hi, screen);
        first = false;
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace engine
