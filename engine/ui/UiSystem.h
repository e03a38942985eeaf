#pragma once
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <glm/glm.hpp>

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

    // A finger aimed at `object`. On an interface object it lands at the centre of the object's
    // rectangle and goes to the top-most raycast target there (see HitTest.h); when that is not the
    // object or inside it, nothing is touched and the result names what covers the spot. An object
    // outside every canvas (a world object) takes the finger directly.
    // The finger sends pointer enter, down, up, click and exit, each to the nearest object up the
    // hierarchy from where it landed that handles it; taken when some handler took it. A widget that
    // is not interactable takes nothing. A tap anywhere else ends the edit of the focused input field.
    TapResult tap(Object& object) override;
    // A finger at a point of the screen (pixels from the lower-left corner), on whatever is on top there.
    bool tapAt(float x, float y) override;
    // The text of an input field on the object, else of a text on it or its first text child.
    std::optional<std::string> textOf(const Object& object) const override;
    // The visible widgets, root canvases by sort order then in hierarchy order, one per line,
    // indented by depth below their canvas. A widget a finger cannot work now, locked or covered
    // at its centre, says "(cannot press)".
    void describe(std::ostream& out) const override;
    // Arranges the active layout groups, outer ones first.
    void afterLateFrame() override;

    // The current selection: the widget a finger last pressed (the nearest interactable one up
    // from where it landed). A press on no widget keeps it; nullptr before any, or once it is gone.
    Object* currentSelectedGameObject() const { return selected_.get(); }
    void setSelectedGameObject(Object* object) { selected_ = object; }

    InputField* focused() const { return focused_.get(); }
    // Gives the keyboard to `field` (nullptr: to nobody); the field that had it ends its edit.
    void setFocus(InputField* field);

    void addLayout(LayoutGroup& group);
    void arrangeLayouts();

private:
    // The finger's events on what it landed on.
    bool deliver(Object& landed, glm::vec2 point);
    void endEditUnlessOn(const Object* landed);

    Ref<InputField> focused_;
    Ref<Object> selected_;
    std::vector<Ref<LayoutGroup>> layouts_;
};

}  // namespace engine
