#include "frontend/garage/ShopCameraRotate.h"

#include "engine/core/Statics.h"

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
