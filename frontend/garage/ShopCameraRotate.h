#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// The lobby camera. The screens ask it for a viewpoint by setting one of the five flags and
// clearing the others; the glide and the drag orbit come with the garage.
class ShopCameraRotate : public engine::Component {
public:
    static inline engine::Ref<ShopCameraRotate> Instance;
    static inline bool rotateToShopCamera = false;
    static inline bool rotateToLobbyCamera = false;
    static inline bool rotateToColdWeaponCamera = false;
    static inline bool rotateToThermalWeaponCamera = false;
    static inline bool rotateToMapCamera = false;
    // Whether a drag turns the camera.
    static inline bool dragEnabled = true;

    static void SetDragEnabled(bool enabled) { dragEnabled = enabled; }
};
