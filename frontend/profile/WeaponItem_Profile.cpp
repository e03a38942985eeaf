/*
 * Fills one row of the bike list from a catalogue entry, with ownership choosing a single colour
 * for the name, its outline and the icon.
 */
#include "frontend/profile/WeaponItem_Profile.h"

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"
#include "framework/util/GameUtility.h"

void WeaponItem_Profile::onCreate() {
    _weaponIconImg = GameUtility::FindDeepChild<engine::Image>(object(), kWeaponImage);
    _weaponNameTxt = GameUtility::FindDeepChild<engine::Text>(object(), kWeaponNameText);
}

void WeaponItem_Profile::InitInfo(const std::shared_ptr<WeaponItem>& bike) {
    _currentItem = bike;
    // A null entry is accepted and counts as not owned, with an empty name. The colour is set in
    // both cases, so a reused row turns from grey to white once its bike is owned.
    _isOwnedWeapon = bike && bike->owned;
    const engine::Color shade = _isOwnedWeapon ? engine::Color{1.f, 1.f, 1.f, 1.f} : _unOwnedColor;
    if (_weaponNameTxt) {
        _weaponNameTxt->setText(bike ? bike->displayName : "");
        _weaponNameTxt->setColor(shade);
        if (auto* outline = _weaponNameTxt->object().getComponent<engine::Outline>()) outline->setEffectColor(shade);
    }
    if (_weaponIconImg) _weaponIconImg->setColor(shade);
}
