/*
 * Closes a weapon trial: it finds the tried entry from values kept in GameConst and lets the
 * player buy it, play it again or leave. onStart takes the catalogue list and check uses up the
 * isTryWeapon flag, fills the panel and connects the buttons; without the flag the panel stays
 * idle. OnClickRetry raises the flag again before it reloads the scene, which brings the next
 * check back to the same entry.
 */
#include "services/offers/UIFinishShooting.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/loading/LoadingScenesManager.h"
#include "framework/save/ArchiveData.h"
#include "framework/startup/GameConst.h"
#include "framework/startup/LoadingOnces.h"
#include "framework/util/GameUtility.h"
#include "framework/widgets/EventTriggerListener.h"
#include "frontend/garage/WeaponItem.h"
#include "frontend/garage/WeaponManager.h"

namespace {
void setShown(const engine::Ref<engine::Button>& button, bool shown) {
    if (button) button->object().setActive(shown);
}
}  // namespace

void UIFinishShooting::onStart() {
    // Must come before check, which indexes this list. The copied pointers share their entries
    // with the manager.
    if (WeaponManager::Instance) _weaponItemsList = WeaponManager::Instance->weapons;
    check();
}

void UIFinishShooting::check() {
    GameConst& constants = GameConst::GetInstance();
    if (!constants.isTryWeapon) return;
    // Used once: a later start of this panel does nothing unless a retry sets the flag again.
    constants.isTryWeapon = false;
    currentIndex = constants.isTryWeaponIndex;
    // An index of -1, or 8 in a list of 8, gives a null entry, as does an empty list. The click
    // handlers for buying and retrying then return at once.
    const bool inList = currentIndex >= 0 && currentIndex < static_cast<int>(_weaponItemsList.size());
    _currentItem = inList ? _weaponItemsList[static_cast<std::size_t>(currentIndex)] : nullptr;
    if (_currentItem)
        for (const auto& model : _3dWeaponList)
            if (model) model->setActive(model->name() == _currentItem->displayName);
    if (!_goldBtn || !_quitGameBtn) return;
    EventTriggerListener::OnClickAddListener(_goldBtn.get(), [this] { OnClickBuyGunBtn(); });
    EventTriggerListener::OnClickAddListener(_tryWeaponQuitBtn.get(), [this] { OnClickQuitTryWeapon(); });
    EventTriggerListener::OnClickAddListener(_quitGameBtn.get(), [this] { OnClickQuitTryWeapon(); });
    EventTriggerListener::OnClickAddListener(_retryBtn.get(), [this] { OnClickRetry(); });
    if (_currentItem) {
        if (_goldText) _goldText->setText(std::to_string(_currentItem->price));
        if (_weaponName) _weaponName->setText(_currentItem->displayName);
    }
    // One of the two shows: the buy button for an entry not owned yet, the quit button for an
    // owned one.
    setShown(_goldBtn, !constants.isTryWeaponOwn);
    setShown(_quitGameBtn, constants.isTryWeaponOwn);
}

void UIFinishShooting::OnClickBuyGunBtn() {
    if (!_currentItem) return;
    ArchiveData& archive = ArchiveData::GetInstance();
    // Having exactly the price is enough: 500 buys an entry that costs 500.
    if (archive.GetPlayerMoney() < _currentItem->price) {
        if (GameUtility* utility = GameUtility::GetInstance()) utility->CreateDoMoveTips("Not Enough Money");
        return;
    }
    archive.UseMoney(_currentItem->price);
    // Marked before Save2File so that the save sees the new owner state; the scene change comes
    // last.
    _currentItem->owned = true;
    if (WeaponManager::Instance) WeaponManager::Instance->Save2File(true);
    LoadingScenesManager::GetInstance().LoadStartScene();
}

void UIFinishShooting::OnClickQuitTryWeapon() {
    if (LoadingOnces::Instance) LoadingOnces::Instance->isShowAdsFromSettlement = true;
    LoadingScenesManager::GetInstance().LoadStartScene();
}

void UIFinishShooting::OnClickRetry() {
    // The retry plays the entry again; without one there is nothing to retry.
    if (!_currentItem) return;
    // isTryWeaponIndex is left alone, so the reloaded scene selects the same entry.
    GameConst::GetInstance().isTryWeapon = true;
    ArchiveData::GetInstance().SetPlayerTryWeaponName(_currentItem->displayName);
    LoadingScenesManager::GetInstance().ReloadNowScene();
}
