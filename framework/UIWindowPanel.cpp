/*
 * The image is looked up on the panel's own object, so showing or hiding it switches that whole
 * object; without an image both do nothing.
 */
#include "framework/UIWindowPanel.h"

#include "engine/Object.h"
#include "framework/UIBaseWindow.h"

void UIWindowPanel::onCreate() { bgImage = getComponent<engine::Image>(); }

void UIWindowPanel::ShowBg() {
    if (bgImage) bgImage->object().setActive(true);
}

void UIWindowPanel::HideBg() {
    if (bgImage) bgImage->object().setActive(false);
}

void UIWindowPanel::Init(UIBaseWindow* window) { uiwindow = window; }
