/*
 * Construction asks for the UI system to exist, and isInteractable() combines the widget's own
 * flag, its active state and the canvas groups.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiSystem.h"

namespace engine {

Selectable::Selectable() { UiSystem::ensure(); }

bool Selectable::isInteractable() const {
    return interactable_ && isActiveAndEnabled() && CanvasGroup::interactableAt(object());
}

}  // namespace engine
