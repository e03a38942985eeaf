/*
 * Ties a window to its type id and its wrapping panel.
 */
#include "framework/windows/UIBaseWindow.h"

#include "framework/windows/UIWindowPanel.h"

void UIBaseWindow::InitUI(UIType uiType, UIWindowPanel* uiWindow) {
    selfUIType = uiType;
    uiWindowPanel = uiWindow;
}
