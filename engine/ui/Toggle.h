#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/Listeners.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Selectable.h"

namespace engine {

class ToggleGroup;

// An on/off switch. Listeners hear only real changes. In a group, switching one on switches the
// others off, and unless the group allows it the last one on cannot be switched off.
// A copied toggle stays in the original's group.
class Toggle : public Selectable, public PointerClickHandler {
public:
    Listeners<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void setIsOn(bool on) { set(on, true); }
    void setIsOnWithoutNotify(bool on) { set(on, false); }

    ToggleGroup* group() const { return group_.get(); }
    void setGroup(ToggleGroup* group);

    // A finger flips it while it is interactable.
    void onPointerClick(const PointerEventData& data) override;

protected:
    void onDestroy() override;

private:
    friend class ToggleGroup;
    void set(bool on, bool notify);

    bool isOn_ = false;
    Ref<ToggleGroup> group_;
};

}  // namespace engine
