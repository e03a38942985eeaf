/*
 * Scrolls by moving the content's transform; no scroll position is stored. normalizedPosition()
 * measures the content against the window in the viewport's coordinates, and
 * setNormalizedPosition() inverts that formula, moves the content and tells the listeners.
 * scrollTo() only works out a position and leaves clamping and the per-axis switches to
 * setNormalizedPosition().
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"

namespace engine {

RectTransform* ScrollRect::viewport() const {
    if (RectTransform* view = viewport_.get(object())) return view;
    return object().getComponent<RectTransform>();
}

// The bounds are in the viewport's own coordinates, so they compare directly with its rect();
// without a viewport they stay in world coordinates.
ScrollRect::Bounds ScrollRect::inView(const RectTransform& rect) const {
    const RectTransform* view = viewport();
    const Rect local = rect.rect();
    Bounds b;
    bool first = true;
    for (const glm::vec2 corner : {local.min(), local.max()}) {
        const glm::vec3 world = rect.transform().transformPoint({corner.x, corner.y, 0.f});
        const glm::vec2 p = view ? glm::vec2(view->transform().inverseTransformPoint(world)) : glm::vec2(world);
        b.min = first ? p : glm::min(b.min, p);
        b.max = first ? p : glm::max(b.max, p);
        first = false;
    }
    return b;
}

glm::vec2 ScrollRect::normalizedPosition() const {
    const RectTransform* view = viewport();
    const RectTransform* scrolled = content();
    if (!view || !scrolled) return glm::vec2(0.f);
    const Rect window = view->rect();
    const Bounds bounds = inView(*scrolled);
    // How much of the content does not fit in the window; zero or less means there is nothing to
    // scroll on that axis.
    const glm::vec2 hidden = (bounds.max - bounds.min) - window.size();
    glm::vec2 n(0.f);
    // A window starting at -50 and 100 wide over content starting at -150 and 300 wide hides 200,
    // so this gives 100 / 200 = 0.5. The check also rules out a division by zero.
    for (int axis = 0; axis < 2; ++axis)
        if (hidden[axis] > 0.f) n[axis] = (window.min()[axis] - bounds.min[axis]) / hidden[axis];
    return n;
}

void ScrollRect::setNormalizedPosition(const glm::vec2& position) {
    const RectTransform* view = viewport();
    const RectTransform* scrolled = content();
    if (!view || !scrolled) return;
    const glm::vec2 before = normalizedPosition();
    const Rect window = view->rect();
    const Bounds bounds = inView(*scrolled);
    const glm::vec2 hidden = (bounds.max - bounds.min) - window.size();
    glm::vec2 delta(0.f);
    const bool scrolls[] = {horizontal_, vertical_};
    for (int axis = 0; axis < 2; ++axis) {
        // A skipped axis keeps a delta of 0, so NaN leaves that axis where it is.
        if (!scrolls[axis] || hidden[axis] <= 0.f || std::isnan(position[axis])) continue;
        const float n = std::clamp(position[axis], 0.f, 1.f);
        // Where the content's low edge should be, minus where it is. With n 0.5, 200 hidden, the
        // window at -50 and the content at -50, it moves by -150 + 50 = -100.
        delta[axis] = (window.min()[axis] - n * hidden[axis]) - bounds.min[axis];
    }
    if (delta == glm::vec2(0.f)) return;
    moveContent(delta);
    // Reads the position again after the move, so listeners get what the content really reached
    // and hear nothing if it did not change.
    if (normalizedPosition() != before) onValueChanged.invoke(normalizedPosition());
}

// Callers must have checked that both view and content exist. Subtracting two transformed points
// cancels the view's position and leaves its rotation and scale in the world offset.
void ScrollRect::moveContent(const glm::vec2& viewDelta) {
    RectTransform* scrolled = content();
    const RectTransform* view = viewport();
    const glm::vec3 from = view->transform().transformPoint({0.f, 0.f, 0.f});
    const glm::vec3 to = view->transform().transformPoint({viewDelta.x, viewDelta.y, 0.f});
    scrolled->transform().translate(to - from);
}

void ScrollRect::scrollTo(const RectTransform& item) {
    const RectTransform* view = viewport();
    const RectTransform* scrolled = content();
    if (!view || !scrolled) return;
    const Rect window = view->rect();
    const Bounds bounds = inView(*scrolled);
    const Bounds target = inView(item);
    const glm::vec2 hidden = (bounds.max - bounds.min) - window.size();
    // The move that would center the item. An item centered at 80 in a window centered at 0 gives
    // -80; content starting at -50 would then start at -130, and with the window at -50 and 200
    // hidden that reads 0.4.
    const glm::vec2 shift = window.center() - (target.min + target.max) * 0.5f;
    glm::vec2 wanted = normalizedPosition();
    for (int axis = 0; axis < 2; ++axis)
        if (hidden[axis] > 0.f) wanted[axis] = (window.min()[axis] - (bounds.min[axis] + shift[axis])) / hidden[axis];
    setNormalizedPosition(wanted);
}

}  // namespace engine
