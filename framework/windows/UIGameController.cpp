/*
 * Shows and hides a single more-games window directly under this object, without touching the
 * window stack. The first push takes the window from the factory and fits it here; a pop only
 * deactivates it, so later pushes find it again and just reactivate it.
 */
#include "framework/windows/UIGameController.h"

#include "engine/core/Object.h"
#include "engine/core/Statics.h"
#include "engine/ui/RectTransform.h"
#include "framework/windows/UIBaseWindow.h"
#include "framework/windows/UIWindowManager.h"

namespace {
const engine::StaticReset resetUIGameController{[] { UIGameController::instance.reset(); }};

// The more-games window once one has been made, shown or hidden.
UIBaseWindow* liveMoreGamesWindow() {
    // The true argument includes inactive objects; without it a popped window would not be found
    // again.
    for (UIBaseWindow* window : engine::findObjectsOfType<UIBaseWindow>(true))
        if (window->GetUIType() == UIType::MoreGame) return window;
    return nullptr;
}
}  // namespace

void UIGameController::onCreate() { instance = this; }

void UIGameController::onDestroy() { engine::clearIfSelf(instance, this); }

void UIGameController::PushMoreGame() {
    if (UIBaseWindow* window = liveMoreGamesWindow()) {
        window->object().setActive(true);
        window->transform().setAsLastSibling();
        return;
    }
    UIBaseWindow* window = UIWindowManager::GetInstance().GetWindow(UIType::MoreGame);
    if (!window) return;
    engine::Transform& t = window->transform();
    // Moving the window out of its hidden panel is what lets it become visible.
    t.setParent(&transform(), false);
    t.setLocalScale(glm::vec3(1.f));
    t.setLocalPosition(glm::vec3(0.f));
    t.setAsLastSibling();
    if (auto* rect = window->getComponent<engine::RectTransform>()) {
        // Anchors at opposite corners with a zero size delta stretch the window over its whole
        // parent.
        rect->setAnchors(glm::vec2(0.f), glm::vec2(1.f));
        rect->setSizeDelta(glm::vec2(0.f));
        rect->setAnchoredPosition(glm::vec2(0.f));
    }
    window->object().setActive(true);
}

void UIGameController::PopMoreGame() {
    if (UIBaseWindow* window = liveMoreGamesWindow()) window->object().setActive(false);
}
