/*
 * Answers questions about canvases by walking up the parent chain: whether one is the root, which
 * one is the root, and whether a disabled one hides an object.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Object.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UiSystem.h"

namespace engine {

Canvas::Canvas() { UiSystem::ensure(); }

float Canvas::scaleFactor() const {
    if (const auto* scaler = object().getComponent<CanvasScaler>(); scaler && scaler->enabled())
        return scaler->scaleFactor();
    return scaleFactor_;
}

bool Canvas::isRootCanvas() const {
    for (const Object* o = object().parent(); o; o = o->parent())
        if (o->getComponent<Canvas>()) return false;
    return true;
}

const Canvas* Canvas::rootCanvas() const {
    const Canvas* root = this;
    // There is no early exit: each canvas found higher up replaces the last, so the topmost wins,
    // or this one when none is above.
    for (const Object* o = object().parent(); o; o = o->parent())
        if (const Canvas* c = o->getComponent<Canvas>()) root = c;
    return root;
}

bool shownByCanvas(const Object& object) {
    bool underCanvas = false;
    for (const Object* o = &object; o; o = o->parent()) {
        if (const Canvas* c = o->getComponent<Canvas>()) {
            if (!c->enabled()) return false;
            underCanvas = true;
        }
    }
    // Still false when the walk met no canvas at all.
    return underCanvas;
}

}  // namespace engine
