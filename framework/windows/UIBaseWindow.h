#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/windows/UIType.h"

class UIWindowPanel;

// The base of every window the lobby stacks. The stack sends the four notifications.
class UIBaseWindow : public engine::Component {
public:
    UIType selfUIType = UIType::UnKnown;
    engine::Ref<UIWindowPanel> uiWindowPanel;

    UIType GetUIType() const { return selfUIType; }
    void InitUI(UIType uiType, UIWindowPanel* uiWindow);

    // Shown on the front canvas by a push.
    virtual void OnWindowEnable() {}
    // Hidden by a pop or a clear.
    virtual void OnWindwoDisable() {}
    // On top again after the window above it was popped.
    virtual void OnWindowEnter() {}
    // Covered by a newly pushed window; it stays visible behind it.
    virtual void OnWindowExit() {}
};
