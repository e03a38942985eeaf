/*
 * Decides whether a graphic shows, testing its own state and alpha before walking up through
 * canvases and groups.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiSystem.h"

namespace engine {

Graphic::Graphic() { UiSystem::ensure(); }

bool Graphic::isVisible() const {
    return isActiveAndEnabled() && color_.a > 0.f && shownByCanvas(object()) && CanvasGroup::alphaAt(object()) > 0.f;
}

}  // namespace engine
