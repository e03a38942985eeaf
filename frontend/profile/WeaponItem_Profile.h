#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Color.h"
#include "frontend/garage/WeaponItem.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// One row of the profile's bike list: the bike's icon and name, grey when it is not owned.
class WeaponItem_Profile : public engine::Component {
public:
    static constexpr const char* kWeaponImage = "Image_Weapon";
    static constexpr const char* kWeaponNameText = "Text_WeaponName";

    engine::Ref<engine::Image> _weaponIconImg;
    engine::Ref<engine::Text> _weaponNameTxt;
    engine::Color _unOwnedColor{0.5f, 0.5f, 0.5f, 1.f};
    bool _isOwnedWeapon = false;
    std::shared_ptr<WeaponItem> _currentItem;

    void InitInfo(const std::shared_ptr<WeaponItem>& bike);

private:
    void onCreate() override;
};
