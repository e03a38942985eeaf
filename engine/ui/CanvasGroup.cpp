/*
 * Combines the canvas groups on an object and its ancestors through one upward walk that three
 * queries share. Alpha multiplies over each group reached, while the two flags stop at the first
 * group that says no. With no enabled group the answers are 1, true and true.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"

namespace engine {
namespace {
// Visits the enabled groups from `object` upward until one ignores its parents; stops early when
// `visit` returns false.
template <class F>
void forEachGroup(const Object& object, F visit) {
    for (const Object* o = &object; o; o = o->parent()) {
        bool stop = false;
        for (const CanvasGroup* g : o->getComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            if (!visit(*g)) return;
            // Acted on only after the inner loop, so the other groups on the same object still
            // count whatever their order.
            stop = stop || g->ignoreParentGroups();
        }
        if (stop) return;
    }
}
}  // namespace

// NaN needs its own case because clamp would let it through.
void CanvasGroup::setAlpha(float alpha) { alpha_ = std::isnan(alpha) ? 0.f : std::clamp(alpha, 0.f, 1.f); }

float CanvasGroup::alphaAt(const Object& object) {
    float alpha = 1.f;
    forEachGroup(object, [&](const CanvasGroup& g) {
        alpha *= g.alpha();
        return true;
    });
    return alpha;
}

bool CanvasGroup::interactableAt(const Object& object) {
    bool allowed = true;
    // The assignment is also the return value, so the first false both ends the walk and stays as
    // the answer.
    forEachGroup(object, [&](const CanvasGroup& g) { return allowed = g.interactable(); });
    return allowed;
}

bool CanvasGroup::blocksRaycastsAt(const Object& object) {
    bool blocks = true;
    forEachGroup(object, [&](const CanvasGroup& g) { return blocks = g.blocksRaycasts(); });
    return blocks;
}

}  // namespace engine
