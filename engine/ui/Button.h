#pragma once
#include "engine/ui/Listeners.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Selectable.h"

namespace engine {

// A push button: a click tells the listeners, only while the button is interactable.
class Button : public Selectable, public PointerClickHandler {
public:
    Listeners<> onClick;

    void onPointerClick(const PointerEventData& data) override;
};

}  // namespace engine
