/*
 * Wires the plain titled window's close button, found by a name made from typeName, and passes
 * stack notifications on to its state text and the log. Closing pops the window stack if a
 * controller exists.
 */
#include "scenes/WindowsTitled.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/widgets/EventTriggerListener.h"
#include "framework/util/GameUtility.h"
#include "framework/windows/UIMainController.h"

namespace scenes {

void TitledWindow::onCreate() {
    EventTriggerListener::OnClickAddListener(GameUtility::FindDeepChild<engine::Button>(object(), closeName(typeName)),
                                             [this] { close(); });
}

void TitledWindow::note(const char* notification) {
    // The state text is optional: without it the notification still reaches the log.
    if (auto* state = GameUtility::FindDeepChild<engine::Text>(object(), stateName(typeName)))
        state->setText(notification);
    engine::Log::info("window " + typeName + ": " + notification);
}

void TitledWindow::close() {
    // In a ride there is no stack: the window hides itself.
    if (UIMainController::instance) UIMainController::instance->Pop();
    else object().setActive(false);
}

}  // namespace scenes
