#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/MousePress.h"

namespace engine {
class Camera;
class Object;
}  // namespace engine

// The lobby camera. It glides to whichever viewpoint a screen asked for (the screens set one of
// the five flags and clear the others; it clears the flag on arrival), and a press held on the
// showcase drags it round the model within pitch limits. It sits on the showcase's collider.
class ShopCameraRotate : public engine::Component, public engine::MousePressHandler {
public:
    static engine::Ref<ShopCameraRotate> Instance;
    // The flags live for the whole run.
    static bool rotateToShopCamera;
    static bool rotateToLobbyCamera;
    static bool rotateToColdWeaponCamera;
    static bool rotateToThermalWeaponCamera;
    static bool rotateToMapCamera;
    // Whether a drag turns the camera; true at start.
    static bool dragEnabled;

    static void SetDragEnabled(bool enabled) { dragEnabled = enabled; }

    engine::Ref<engine::Camera> shopCamera;
    // The orbit centre.
    engine::Ref<engine::Object> middleRo;
    float dragSpeed = 0.5f;
    // While set and no press is held, the camera turns round the model; enabling clears it.
    bool autoRotate = false;
    float switchSpeed = 5.f;
    glm::vec2 mousePos{0.f};
    bool isDraging = false;
    // Pitch limits of the drag orbit, in degrees.
    int MaxRox = 30;
    int MinRox = 10;
    float smoothSpeed = 1.f;

    engine::Ref<engine::Object> shopCameraTransform;
    engine::Ref<engine::Object> lobbyCameraTransform;
    // The two weapon viewpoints in use: the bike catalogue swaps in the shown bike's pair.
    engine::Ref<engine::Object> coldWeaponCameraTransform;
    engine::Ref<engine::Object> thermalWeaponCameraTransform;
    engine::Ref<engine::Object> heavyBikeWeaponCamera;
    engine::Ref<engine::Object> harleyBikeWeaponCamera;
    engine::Ref<engine::Object> heavyBikeThermalWeaponCamera;
    engine::Ref<engine::Object> harleyBikeThermalWeaponCamera;
    engine::Ref<engine::Object> mapCameraTransform;

    // One glide step toward `po`.
    void ChangeCameraToTransform(const engine::Object& po);

    // Closer than this to a viewpoint, the camera has arrived.
    static constexpr float kArrivalDistance = 0.1f;

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onFrame() override;
    void onDestroy() override;
    void onMouseDown() override;
    void onMouseUp() override;

    engine::Routine dragRoutine();
    void dragStep(glm::vec2 pointer);
    bool glideTo(const engine::Ref<engine::Object>& viewpoint);
};
