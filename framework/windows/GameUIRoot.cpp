/*
 * Keeps the open windows as a stack and switches their panels on and off to match. Pushing puts a
 * panel under this root as the last sibling; popping takes the top entry off and hides it only if
 * asked. Entries can go empty when a window is destroyed, so they are tested before use.
 */
#include "framework/windows/GameUIRoot.h"

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "framework/windows/UIBaseWindow.h"
#include "framework/windows/UIWindowManager.h"
#include "framework/windows/UIWindowPanel.h"

namespace {
// A window without a panel is moved, shown and hidden through its own object.
engine::Object& panelOf(UIBaseWindow& window) {
    return window.uiWindowPanel ? window.uiWindowPanel->object() : window.object();
}
}  // namespace

void GameUIRoot::Push(UIType type, bool onEnter) {
    UIBaseWindow* window = UIWindowManager::GetInstance().GetWindow(type);
    if (!window) return;
    windowStack.emplace_back(window);
    engine::Object& panel = panelOf(*window);
    panel.transform().setParent(&transform(), false);
    panel.transform().setAsLastSibling();
    if (onEnter) {
        // The panel is active before the window is told, and hide() likewise switches it off
        // before its call.
        panel.setActive(true);
        window->OnWindowEnable();
    }
    if (engine::Object* front = engine::find("UIRootFront"))
        if (auto* canvas = front->getComponent<engine::Canvas>())
            canvas->setRenderMode(type != UIType::UnKnown ? engine::RenderMode::ScreenSpaceCamera
                                                          : engine::RenderMode::ScreenSpaceOverlay);
}

void GameUIRoot::Pop(bool onExit) {
    if (windowStack.empty()) return;
    // Copied first, because pop_back destroys the entry in the stack.
    engine::Ref<UIBaseWindow> top = windowStack.back();
    windowStack.pop_back();
    if (!top) return;  // destroyed under us
    panelOf(*top).transform().setSiblingIndex(1);
    if (onExit) hide(*top);
}

void GameUIRoot::Replace(UIType type) {
    // Does nothing on an empty stack, so Replace can also open the first window. The old window
    // goes even if none is found for the new type.
    Pop(true);
    Push(type, true);
}

void GameUIRoot::Clear() {
    for (auto& window : windowStack)
        if (window) hide(*window);
    windowStack.clear();
}

void GameUIRoot::hide(UIBaseWindow& window) {
    panelOf(window).setActive(false);
    window.OnWindwoDisable();
}
