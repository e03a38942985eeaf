/*
 * Shows a line of text and destroys its own object after a fixed delay. DestroySelf is registered
 * by name on creation because ShowTips schedules it by that name.
 */
#include "framework/toasts/Tips.h"

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "framework/util/GameUtility.h"
#include "framework/windows/UIMainController.h"

void Tips::onCreate() {
    method("DestroySelf", &Tips::DestroySelf);
    stringContent = GameUtility::FindDeepChild<engine::Text>(object(), "Text_Content");
}

void Tips::onEnable() {
    if (!UIMainController::instance) return;
    transform().setLocalScale(glm::vec3(1.f));
    transform().setLocalPosition(glm::vec3(0.f));
    transform().setLocalRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
}

void Tips::ShowTips(const std::string& content) {
    if (stringContent) stringContent->setText(content);
    invoke("DestroySelf", kShowTime);
}

void Tips::DestroySelf() { engine::destroy(object()); }

// Drops the pending DestroySelf call when the toast is destroyed before its time is up.
void Tips::onDestroy() { cancelInvoke(); }
