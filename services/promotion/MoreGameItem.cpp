/*
 * Shows one game's icon in a row and keeps a copy of its entry for later reading.
 */
#include "services/promotion/MoreGameItem.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/loading/MoreGamesPage.h"
#include "framework/util/GameUtility.h"
#include "framework/widgets/EventTriggerListener.h"

void MoreGameItem::onCreate() {
    _iconImage = GameUtility::FindDeepChild<engine::RawImage>(object(), kIcon);
    _installBtn = GameUtility::FindDeepChild<engine::Button>(object(), kInstall);
    _gameNameTxt = GameUtility::FindDeepChild<engine::Text>(object(), kName);
    // The press does not look at the row's entry, so each row opens the same page.
    EventTriggerListener::OnClickAddListener(_installBtn.get(), [] { MoreGamesPage::ShowPage(); });
}

void MoreGameItem::UpdateMoreGameItem(const CommonPromotionGameInfo& entry) {
    _ami = entry;
    if (_iconImage) _iconImage->setTexture(entry.commonGameIconTexture.name);
}

// Forgets the entry only; the icon keeps its last texture until the next update.
void MoreGameItem::Clear() { _ami.reset(); }
