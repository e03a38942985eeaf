#pragma once
#include <optional>
#include <ostream>
#include <string>

#include "engine/System.h"

namespace engine {

class Object;

// The widgets' part of the frame: finger taps on objects, the text an object shows, and the
// screen as text for the runner's `show`.
class UiSystem : public System {
public:
    // The running App's widget system, made on first use; nullptr while no App runs.
    static UiSystem* ensure();

    // A finger on `object`: pointer enter, down, up, click and exit, each to the nearest object up
    // the hierarchy that handles it. True when some handler took it; an inactive object, one under
    // a canvas group that lets taps through, or a widget that is not interactable takes nothing.
    bool tap(Object& object) override;
    // The text of an input field on the object, else of a text on it or its first text child.
    std::optional<std::string> textOf(const Object& object) const override;
    // The visible widgets, root canvases by sort order then in hierarchy order, one per line,
    // indented by depth below their canvas.
    void describe(std::ostream& out) const override;
};

}  // namespace engine
