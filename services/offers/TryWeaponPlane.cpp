/*
 * Offers one catalogue entry for a rewarded video and, once the video completes, records its
 * display name in the archive as the weapon to try. SetTryWeaponIndex must supply the entry first;
 * OnClickWatchAds then asks for the video, and OnRewardVideoComplete grants the trial and swaps
 * the button for the icon. _weaponItem and _isTryWeapon carry the state between these steps.
 */
#include "services/offers/TryWeaponPlane.h"

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/save/ArchiveData.h"
#include "framework/widgets/EventTriggerListener.h"
#include "frontend/garage/WeaponItem.h"
#include "frontend/tracks/MapLevelPlane.h"
#include "platform/Callback.h"
#include "services/ads/AdSourcesManager.h"

namespace {
template <class T>
void setShown(const engine::Ref<T>& part, bool shown) {
    if (part) part->object().setActive(shown);
}
}  // namespace

void TryWeaponPlane::onCreate() {
    EventTriggerListener::OnClickAddListener(_watchAdsBtn.get(), [this] { OnClickWatchAds(); });
}

void TryWeaponPlane::SetTryWeaponIndex(std::shared_ptr<WeaponItem> item, bool isTry) {
    setShown(_grenadeNumTxt, false);
    // Cleared even when isTry is true: the argument only chooses between icon and button.
    _isTryWeapon = false;
    _weaponItem = std::move(item);
    if (_weaponName && _weaponItem) _weaponName->setText(_weaponItem->displayName);
    setShown(_weaponIcon, isTry);
    setShown(_watchAdsBtn, !isTry);
}

void TryWeaponPlane::OnClickWatchAds() {
    // Nothing to try without an item, and nothing more once it is tried.
    if (!_weaponItem || _isTryWeapon) return;
    if (AdSourcesManager* ads = AdSourcesManager::instance.get())
        ads->ShowRewardVedio(platform::whileAlive(engine::Ref<TryWeaponPlane>(this),
                                                  [](TryWeaponPlane& self, bool ok) { self.OnRewardVideoComplete(ok); }));
}

void TryWeaponPlane::OnRewardVideoComplete(bool complete) {
    // The item is checked again because SetTryWeaponIndex can replace it between the click and the
    // answer.
    if (!complete || !_weaponItem) return;
    if (MapLevelPlane* levels = MapLevelPlane::instance.get()) levels->isHasReward = true;
    ArchiveData& archive = ArchiveData::GetInstance();
    archive.SetPlayerTryWeaponName(_weaponItem->displayName);
    // Set only after a completed video, so one that was broken off can be asked for again.
    _isTryWeapon = true;
    setShown(_watchAdsBtn, false);
    setShown(_weaponIcon, true);
    // A catalogue entry carries one name: it is both its display name and its asset's.
    const bool grenade = _weaponItem->displayName == "Grenade";
    setShown(_grenadeNumTxt, grenade);
    // Adds to the stock: 3 grenades become 8.
    if (grenade) archive.SetGrenadeNum(archive.GetGrenadeNum() + kGrenadesGiven);
    if (_congratulations) {
        engine::Transform& t = _congratulations->object().transform();
        // Starts at triple size on each grant, so the tween has something to shrink to normal size
        // over 0.7 seconds.
        t.setLocalScale({3.f, 3.f, 3.f});
        engine::Tween::scale(t, 1.f, 0.7f).setEase(engine::Ease::InOutBack);
    }
}
