/*
 * Membership is a list of Refs that can become empty; they are skipped when listing and dropped
 * whenever a toggle joins or leaves. Toggle::set and setGroup call in here to clear the other
 * members.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

std::vector<Toggle*> ToggleGroup::toggles() const {
    std::vector<Toggle*> out;
    for (const auto& member : members_)
        if (Toggle* t = member.get()) out.push_back(t);
    return out;
}

std::vector<Toggle*> ToggleGroup::activeToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : toggles())
        if (t->isOn()) out.push_back(t);
    return out;
}

void ToggleGroup::setAllTogglesOff(bool notify) {
    const bool allowed = allowSwitchOff_;
    // Without this, Toggle::set would refuse to switch off the last toggle that is on.
    allowSwitchOff_ = true;
    for (Toggle* t : toggles()) t->set(false, notify);
    allowSwitchOff_ = allowed;
}

void ToggleGroup::add(Toggle& toggle) {
    std::erase_if(members_, [](const Ref<Toggle>& m) { return !m; });
    members_.emplace_back(&toggle);
}

void ToggleGroup::remove(const Toggle& toggle) {
    std::erase_if(members_, [&](const Ref<Toggle>& m) { return !m || m.get() == &toggle; });
}

void ToggleGroup::switchOthersOff(const Toggle& on, bool notify) {
    // Another member's listener may switch toggles too; each is re-checked when its turn comes.
    for (Toggle* t : toggles()) {
        if (t == &on || !t->isOn()) continue;
        // Written directly, so the last-one-on check in Toggle::set is not run for a toggle that
        // is being replaced.
        t->isOn_ = false;
        if (notify) t->onValueChanged.invoke(false);
    }
}

}  // namespace engine
