#include "frontend/garage/ShopCameraRotate.h"

#include "engine/core/Statics.h"

engine::Ref<ShopCameraRotate> ShopCameraRotate::Instance;
bool ShopCameraRotate::rotateToShopCamera = false;
bool ShopCameraRotate::rotateToLobbyCamera = false;
bool ShopCameraRotate::rotateToColdWeaponCamera = false;
bool ShopCameraRotate::rotateToThermalWeaponCamera = false;
bool ShopCameraRotate::rotateToMapCamera = false;
bool ShopCameraRotate::dragEnabled = true;

namespace {
const engine::StaticReset resetShopCameraRotate{[] {
    ShopCameraRotate::Instance.reset();
    ShopCameraRotate::rotateToShopCamera = false;
    ShopCameraRotate::rotateToLobbyCamera = false;
    ShopCameraRotate::rotateToColdWeaponCamera = false;
    ShopCameraRotate::rotateToThermalWeaponCamera = false;
    ShopCameraRotate::rotateToMapCamera = false;
    ShopCameraRotate::dragEnabled = true;
}};
}  // namespace
