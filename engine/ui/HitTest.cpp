/*
 * Finds what a screen point hits and where to aim at an object. hitAt collects the enabled root
 * canvases, sorts them and walks each tree with one shared result that later hits overwrite.
 * Nothing is kept between calls, so each answer follows the tree as it is now.
 */
#include "engine/ui/HitTest.h"

#include <algorithm>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

namespace engine {
namespace {

bool takesFinger(const Graphic& graphic, glm::vec2 point) {
    // Alpha plays no part in this test, and a graphic without a RectTransform takes no finger.
    if (!graphic.raycastTarget() || !graphic.isActiveAndEnabled()) return false;
    const auto* rect = graphic.object().getComponent<RectTransform>();
    return rect && rect->screenRect().contains(point) && CanvasGroup::blocksRaycastsAt(graphic.object());
}

// Walks a canvas tree in drawing order, so the last hit found is the one on top.
void walk(Object& o, glm::vec2 point, Object*& top) {
    // Returning here or on a disabled canvas skips the whole subtree, not just this object.
    if (!o.activeInHierarchy()) return;
    if (const Canvas* canvas = o.getComponent<Canvas>(); canvas && !canvas->enabled()) return;
    for (const Graphic* graphic : o.getComponents<Graphic>())
        if (takesFinger(*graphic, point)) top = &o;
    // The object's own graphics were tested first, so a hit child replaces its parent and a later
    // sibling replaces an earlier one.
    for (const auto& child : o.children()) walk(*child, point, top);
}

const Canvas* canvasAbove(const Object& o) {
    const Canvas* found = nullptr;
    for (const Object* at = &o; at && !found; at = at->parent()) found = at->getComponent<Canvas>();
    return found;
}

}  // namespace

Object* hitAt(glm::vec2 point) {
    // Points exactly on the edge still count. This comes first because a widget's rectangle may
    // reach past the screen.
    if (point.x < 0.f || point.y < 0.f || point.x > Screen::width() || point.y > Screen::height()) return nullptr;
    std::vector<Canvas*> roots;
    for (Object* o : allLiveObjects()) {
        if (!o->activeInHierarchy()) continue;
        Canvas* canvas = o->getComponent<Canvas>();
        // Nested canvases are left out because the walk from their root reaches them in its own
        // order.
        if (canvas && canvas->enabled() && canvas->isRootCanvas()) roots.push_back(canvas);
    }
    // The sort must be stable so that canvases with equal orders keep the order of allLiveObjects.
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
    Object* top = nullptr;
    for (Canvas* canvas : roots) walk(canvas->object(), point, top);
    return top;
}

std::optional<glm::vec2> aimPoint(const Object& widget) {
    if (!canvasAbove(widget)) return std::nullopt;
    // An object without a rectangle uses its nearest ancestor's. The centre isn't tested for being
    // on the screen or uncovered; hitAt can tell what is really there.
    for (const Object* o = &widget; o; o = o->parent())
        if (const auto* rect = o->getComponent<RectTransform>()) return rect->screenRect().center();
    return std::nullopt;
}

bool isWithin(const Object& o, const Object& root) {
    for (const Object* at = &o; at; at = at->parent())
        if (at == &root) return true;
    return false;
}

std::string scenePath(const Object& o) {
    std::string path = o.name();
    for (const Object* at = o.parent(); at; at = at->parent()) path = at->name() + "/" + path;
    return path;
}

}  // namespace engine
