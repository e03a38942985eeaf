/*
 * Hooks the button on its own object to the more-games page; _highlyGamePackageId plays no part in
 * the press.
 */
#include "services/promotion/HighRecommentInLoading.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "framework/loading/MoreGamesPage.h"
#include "framework/widgets/EventTriggerListener.h"

void HighRecommentInLoading::onCreate() {
    EventTriggerListener::OnClickAddListener(getComponent<engine::Button>(), [this] { OnClickOpenBtn(); });
}

void HighRecommentInLoading::OnClickOpenBtn() { MoreGamesPage::ShowPage(); }
