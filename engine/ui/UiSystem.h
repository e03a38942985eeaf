#pragma once
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/System.h"

namespace engine {

class InputField;
class LayoutGroup;
class Object;

// The widgets' part of the frame: finger taps on objects, the text an object shows, the screen as
// text for the runner's `show`, the keyboard focus and the layout of layout groups.
class UiSystem : public System {
public:
    // The running App's widget system, made on first use; nullptr while no App runs.
    static UiSystem* ensure();

    // A finger on `object`: pointer enter, down, up, click and exit, each to the nearest object up
    // the hierarchy that handles it. True when some handler took it; an inactive object, one under
    // a canvas group that lets taps through, or a widget that is not interactable takes nothing.
    // A tap anywhere else ends the edit of the focused input field.
    bool tap(Object& object) override;
    // The text of an input field on the object, else of a text on it or its first text child.
    std::optional<std::string> textOf(const Object& object) const override;
    // The visible widgets, root canvases by sort order then in hierarchy order, one per line,
    // indented by depth below their canvas.
    void describe(std::ostream& out) const override;
    // Arranges the active layout groups, outer ones first.
    void afterLateFrame() override;

    InputField* focused() const { return focused_.get(); }
    // Gives the keyboard to `field` (nullptr: to nobody); the field that had it ends its edit.
    void setFocus(InputField* field);

    void addLayout(LayoutGroup& group);
    void arrangeLayouts();

private:
    Ref<InputField> focused_;
    std::vector<Ref<LayoutGroup>> layouts_;
};

}  // namespace engine
