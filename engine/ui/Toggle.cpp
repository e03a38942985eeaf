/*
 * Both setters and a click end in set, which asks the group whether switching off is allowed,
 * stores the value, clears the other members and only then tells this toggle's listeners.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::setGroup(ToggleGroup* group) {
    if (group_.get() == group) return;
    if (ToggleGroup* old = group_.get()) old->remove(*this);
    group_ = group;
    if (group) {
        group->add(*this);
        // A toggle that joins while on wins: members already on are switched off and their
        // listeners told.
        if (isOn_) group->switchOthersOff(*this, true);
    }
}

void Toggle::set(bool on, bool notify) {
    if (isOn_ == on) return;
    ToggleGroup* group = group_.get();
    if (!on && group && !group->allowSwitchOff()) {
        bool anotherOn = false;
        for (const Toggle* t : group->toggles()) anotherOn = anotherOn || (t != this && t->isOn());
        if (!anotherOn) return;  // the group keeps its last toggle on
    }
    // Stored before anyone is told, so a listener that sets the same value again changes nothing.
    isOn_ = on;
    if (on && group) group->switchOthersOff(*this, notify);
    if (notify) onValueChanged.invoke(on);
}

void Toggle::onPointerClick(const PointerEventData&) {
    if (isInteractable()) setIsOn(!isOn_);
}

void Toggle::onDestroy() {
    if (ToggleGroup* group = group_.get()) group->remove(*this);
}

}  // namespace engine
