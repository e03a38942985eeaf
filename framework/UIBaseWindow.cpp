/*
 * InitUI only records the type and the panel; it shows nothing.
 */
#include "framework/UIBaseWindow.h"

#include "framework/UIWindowPanel.h"

void UIBaseWindow::InitUI(UIType uiType, UIWindowPanel* uiWindow) {
    selfUIType = uiType;
    uiWindowPanel = uiWindow;
}
