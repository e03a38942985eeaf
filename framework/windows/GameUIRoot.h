#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/windows/UIType.h"

class UIBaseWindow;

// One of the lobby's three canvases ("UIRootBack", "UIRootFront", "UIRootHelp") with the windows
// it holds, the last one drawn on top.
class GameUIRoot : public engine::Component {
public:
    const std::vector<engine::Ref<UIBaseWindow>>& WindowStack() const { return windowStack; }

    // Moves the window of `type` onto this canvas, on top; with `onEnter` it is also shown.
    void Push(UIType type, bool onEnter);
    // Takes the top window off this canvas; with `onExit` it is also hidden.
    void Pop(bool onExit);
    void Replace(UIType type);
    // Hides every window here and empties the stack.
    void Clear();

    bool empty() const { return windowStack.empty(); }

private:
    static void hide(UIBaseWindow& window);

    std::vector<engine::Ref<UIBaseWindow>> windowStack;
};
