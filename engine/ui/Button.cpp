/*
 * Passes a click to onClick's listeners only while isInteractable() holds.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::onPointerClick(const PointerEventData&) {
    if (isInteractable()) onClick.invoke();
}

}  // namespace engine
