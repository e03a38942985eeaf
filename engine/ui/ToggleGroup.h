#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class Toggle;

// Keeps at most one of its toggles on.
class ToggleGroup : public Component {
public:
    ToggleGroup() = default;
    // A copy starts with no members: toggles join a group in code.
    ToggleGroup(const ToggleGroup& other) : Component(other), allowSwitchOff_(other.allowSwitchOff_) {}

    bool allowSwitchOff() const { return allowSwitchOff_; }
    void setAllowSwitchOff(bool allow) { allowSwitchOff_ = allow; }

    std::vector<Toggle*> toggles() const;
    std::vector<Toggle*> activeToggles() const;  // the ones on
    bool anyTogglesOn() const { return !activeToggles().empty(); }
    // Switches every member off, even where the group would keep one on.
    void setAllTogglesOff(bool notify = true);

private:
    friend class Toggle;
    void add(Toggle& toggle);
    void remove(const Toggle& toggle);
    void switchOthersOff(const Toggle& on, bool notify);

    bool allowSwitchOff_ = false;
    std::vector<Ref<Toggle>> members_;
};

}  // namespace engine
