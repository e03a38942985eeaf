#pragma once
#include "engine/core/Component.h"

namespace engine {

// The base of widgets a finger works: buttons, toggles, sliders, input fields.
class Selectable : public Component {
public:
    Selectable();
    Selectable(const Selectable&) = default;

    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable) { interactable_ = interactable; }

    // A finger can work it now: interactable, active and enabled, and no canvas group above it
    // forbids interaction.
    bool isInteractable() const;

private:
    bool interactable_ = true;
};

}  // namespace engine
