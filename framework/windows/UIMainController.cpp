/*
 * Keeps the lobby's window order as type ids and moves the matching windows between canvases to
 * agree with it. A push parks the old top on the back canvas before the new window goes to the
 * front, and a pop reverses that. The id stack and the canvases must change together, because a
 * pop assumes that the back canvas's top is the id below the current one. Overlays follow the same
 * rules on their own canvas, without parking. A frame check handles the double press of Back.
 */
#include "framework/windows/UIMainController.h"

#include <algorithm>

#include "engine/core/App.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "framework/windows/GameUIRoot.h"
#include "framework/windows/UIBaseWindow.h"
#include "framework/windows/UIWindowManager.h"

namespace {
const engine::StaticReset resetMainController{[] { UIMainController::instance.reset(); }};

engine::Ref<GameUIRoot> rootNamed(const char* name) {
    engine::Object* object = engine::find(name);
    GameUIRoot* root = object ? object->getComponent<GameUIRoot>() : nullptr;
    // A failed lookup is logged and stored as null, which ready() later turns into pushes and pops
    // that do nothing.
    if (!root) engine::Log::error(std::string("window stack: no canvas \"") + name + "\" in the scene");
    return root;
}

bool holds(const std::vector<UIType>& stack, UIType type) {
    return std::find(stack.begin(), stack.end(), type) != stack.end();
}
}  // namespace

void UIMainController::onCreate() {
    instance = this;
    uiRootBack = rootNamed("UIRootBack");
    // Stopping at the first absent canvas leaves the later references empty, so ready() stays
    // false.
    if (!uiRootBack) return;
    uiRootFrontMain = rootNamed("UIRootFront");
    if (!uiRootFrontMain) return;
    uiRootHelp = rootNamed("UIRootHelp");
}

void UIMainController::onDestroy() { engine::clearIfSelf(instance, this); }

bool UIMainController::ready() const { return uiRootBack && uiRootFrontMain && uiRootHelp; }

void UIMainController::Push(UIType type) {
    if (!ready()) return;
    // A type is kept on the stack once, so pushing StartGame over StartGame, GameMenu, Setting
    // pops back to StartGame.
    if (holds(windowStack, type)) {
        PopTo(type);
        return;
    }
    // A window that cannot be made leaves the stack as it is.
    if (!UIWindowManager::GetInstance().GetWindow(type)) return;
    if (!windowStack.empty()) {
        const UIType covered = windowStack.back();
        // Popping without the exit flag keeps the covered window visible while it changes canvas.
        uiRootFrontMain->Pop(false);
        uiRootBack->Push(covered, false);
        if (UIBaseWindow* window = UIWindowManager::GetInstance().GetWindow(covered)) window->OnWindowExit();
    }
    uiRootFrontMain->Push(type, true);
    windowStack.push_back(type);
}

void UIMainController::Pop() {
    if (!ready() || windowStack.empty()) return;
    // The id goes first, so that back() below names the window being uncovered.
    windowStack.pop_back();
    uiRootFrontMain->Pop(true);
    if (windowStack.empty()) return;
    const UIType uncovered = windowStack.back();
    // The uncovered window was the last one parked, so it is the back canvas's top; it was never
    // hidden, hence no enter flag on the push.
    uiRootBack->Pop(false);
    uiRootFrontMain->Push(uncovered, false);
    if (UIBaseWindow* window = UIWindowManager::GetInstance().GetWindow(uncovered)) window->OnWindowEnter();
}

void UIMainController::Clear() {
    windowStack.clear();
    overlayStack.clear();
    if (uiRootFrontMain) uiRootFrontMain->Clear();
    if (uiRootBack) uiRootBack->Clear();
}

UIType UIMainController::GetCurrentUIType() const {
    return windowStack.empty() ? UIType::UnKnown : windowStack.back();
}

// Push and PopTo call each other, but on opposite answers from holds(), so the call passes over
// once at most. Popping goes one window at a time, so those uncovered on the way also get
// OnWindowEnter.
void UIMainController::PopTo(UIType type) {
    if (!holds(windowStack, type)) {
        Push(type);
        return;
    }
    while (!windowStack.empty() && windowStack.back() != type) Pop();
}

void UIMainController::Replace(UIType type) {
    if (!ready()) return;
    uiRootFrontMain->Replace(type);
    // Only the top id changes and the parked ones stay; on an empty stack the type becomes the
    // first entry.
    if (windowStack.empty()) windowStack.push_back(type);
    else windowStack.back() = type;
}

void UIMainController::HttpPush(UIType type) {
    if (!ready()) return;
    if (holds(overlayStack, type)) {
        HttpPopTo(type);
        return;
    }
    if (!UIWindowManager::GetInstance().GetWindow(type)) return;
    uiRootHelp->Push(type, true);
    overlayStack.push_back(type);
}

void UIMainController::HttpPopTo(UIType type) {
    if (!holds(overlayStack, type)) {
        HttpPush(type);
        return;
    }
    while (!overlayStack.empty() && overlayStack.back() != type) HttpPop();
}

void UIMainController::HttpPop() {
    if (!ready() || overlayStack.empty()) return;
    overlayStack.pop_back();
    uiRootHelp->Pop(true);
}

UIType UIMainController::HttpGetCurrentUIType() const {
    return overlayStack.empty() ? UIType::UnKnown : overlayStack.back();
}

void UIMainController::onFrame() {
    const float now = engine::Time::time();
    if (engine::Input::getKeyDown(engine::Key::Back)) {
        if (_isFirstClick) {
            engine::App::current().quit();
            return;
        }
        // With the 0.5 second window, a press at 10.0 sets the end to 10.5. A press at 10.3 quits,
        // while the first frame past 10.5 drops the flag and the next press counts as a first one
        // again.
        _isFirstClick = true;
        _endTime = now + _countDown;
    }
    if (now > _endTime) _isFirstClick = false;
}
