#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// The lobby camera. The screens ask it for a viewpoint by setting one of the five flags and
// clearing the others; the glide and the drag orbit come with the garage.
// The flags live for the whole run (defined with their reset beside them).
class ShopCameraRotate : public engine::Component {
public:
    static engine::Ref<ShopCameraRotate> Instance;
    static bool rotateToShopCamera;
    static bool rotateToLobbyCamera;
    static bool rotateToColdWeaponCamera;
    static bool rotateToThermalWeaponCamera;
    static bool rotateToMapCamera;
    // Whether a drag turns the camera; true at start.
    static bool dragEnabled;

    static void SetDragEnabled(bool enabled) { dragEnabled = enabled; }
};
