/*
 * Looks up its own button and a text below it once, then wires the button to the more-games page.
 */
#include "services/promotion/MoreGameBtn.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/loading/MoreGamesPage.h"
#include "framework/widgets/EventTriggerListener.h"

void MoreGameBtn::onCreate() {
    _moreGameBtn = getComponent<engine::Button>();
    _moreGameText = object().getComponentInChildren<engine::Text>(true);
    EventTriggerListener::OnClickAddListener(_moreGameBtn.get(), [] { MoreGamesPage::ShowPage(); });
}
