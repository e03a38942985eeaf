/*
 * Lists the bikes of WeaponManager as rows in the profile window. Each time the component is
 * enabled it takes the catalogue's current list, creates the rows still missing and fills each row
 * from the entry at the same position. The entries are shared pointers, so the rows refer to the
 * catalogue's own objects.
 */
#include "frontend/profile/ChangeWeaponPlane.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "framework/util/GameUtility.h"
#include "framework/widgets/EventTriggerListener.h"
#include "frontend/garage/WeaponManager.h"
#include "frontend/profile/SelfProfile.h"
#include "frontend/profile/WeaponItem_Profile.h"

void ChangeWeaponPlane::onCreate() {
    const engine::Transform* content = GameUtility::FindDeepChild(object(), kContent);
    _weaponContent = content ? &content->object() : nullptr;
    EventTriggerListener::OnClickAddListener(GameUtility::FindDeepChild<engine::Button>(object(), kBackButton),
                                             [this] { OnClickBackBtn(); });
}

void ChangeWeaponPlane::onEnable() {
    // Without a manager the list is empty, and then no row is created or filled.
    _weaponList = WeaponManager::Instance ? WeaponManager::Instance->weapons : std::vector<std::shared_ptr<WeaponItem>>{};
    UpdateWeaponListInfos();
}

void ChangeWeaponPlane::UpdateWeaponListInfos() {
    CreateWeaponItem_Profile();
    for (std::size_t k = 0; k < _weaponList.size() && k < _profileWeaponItemList.size(); ++k) {
        WeaponItem_Profile* row = _profileWeaponItemList[k].get();
        if (!row) continue;
        row->object().setActive(true);
        row->InitInfo(_weaponList[k]);
    }
}

void ChangeWeaponPlane::CreateWeaponItem_Profile() {
    if (!_weaponItemPrefab || !_weaponContent) return;
    // Rows are reused between openings: with 5 rows and 7 bikes, two are added.
    while (_profileWeaponItemList.size() < _weaponList.size()) {
        engine::Object& row = engine::instantiate(*_weaponItemPrefab, &_weaponContent->transform());
        row.transform().setLocalScale({1.f, 1.f, 1.f});
        row.transform().setLocalPosition({0.f, 0.f, 0.f});
        row.transform().setLocalRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
        _profileWeaponItemList.emplace_back(row.getComponent<WeaponItem_Profile>());
    }
}

void ChangeWeaponPlane::OnClickBackBtn() {
    if (!SelfProfile::instance) {
        engine::Log::error("bike list: no profile window to go back to");
        return;
    }
    SelfProfile::instance->ShowSelfInfoPlane();
    // ShowSelfInfoPlane switches only the main page and the avatar picker, so this page has to
    // hide itself.
    object().setActive(false);
}
