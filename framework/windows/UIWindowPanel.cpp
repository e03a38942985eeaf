/*
 * Keeps the wrapped window and switches the object holding its background image; with no image
 * found at creation, the switches do nothing.
 */
#include "framework/windows/UIWindowPanel.h"

#include "engine/core/Object.h"
#include "framework/windows/UIBaseWindow.h"

void UIWindowPanel::onCreate() { bgImage = getComponent<engine::Image>(); }

void UIWindowPanel::ShowBg() {
    if (bgImage) bgImage->object().setActive(true);
}

void UIWindowPanel::HideBg() {
    if (bgImage) bgImage->object().setActive(false);
}

void UIWindowPanel::Init(UIBaseWindow* window) { uiwindow = window; }
