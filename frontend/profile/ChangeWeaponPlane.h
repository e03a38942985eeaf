#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "frontend/garage/WeaponItem.h"

namespace engine {
class Object;
}
class WeaponItem_Profile;

// The profile window's bike list: one row per bike of the catalogue with its ownership.
class ChangeWeaponPlane : public engine::Component {
public:
    static constexpr const char* kContent = "GridLayoutGroup_WeaponContent";
    static constexpr const char* kBackButton = "Button_BikesBack";

    engine::Ref<engine::Object> _weaponContent;
    // The row template (scene data).
    const engine::Object* _weaponItemPrefab = nullptr;
    std::vector<std::shared_ptr<WeaponItem>> _weaponList;
    std::vector<engine::Ref<WeaponItem_Profile>> _profileWeaponItemList;

    void UpdateWeaponListInfos();
    void CreateWeaponItem_Profile();
    void OnClickBackBtn();

private:
    void onCreate() override;
    void onEnable() override;
};
