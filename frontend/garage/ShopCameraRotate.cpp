/*
 * Moves the lobby camera in two ways: gliding to a requested viewpoint and orbiting the model
 * under a held press. Screens set static flags, and the frame update glides a step at a time until
 * arrival, then plays the matching clip and clears the flag. A press starts a routine that turns
 * pointer movement into yaw and limited pitch about the centre object. The isDraging flag holds
 * back the automatic turn while a press lasts.
 */
#include "frontend/garage/ShopCameraRotate.h"

#include "engine/core/Input.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "framework/windows/UIMainController.h"
#include "frontend/garage/GarageManager.h"

engine::Ref<ShopCameraRotate> ShopCameraRotate::Instance;
bool ShopCameraRotate::rotateToShopCamera = false;
bool ShopCameraRotate::rotateToLobbyCamera = false;
bool ShopCameraRotate::rotateToColdWeaponCamera = false;
bool ShopCameraRotate::rotateToThermalWeaponCamera = false;
bool ShopCameraRotate::rotateToMapCamera = false;
bool ShopCameraRotate::dragEnabled = true;

namespace {
// The flags are static and outlive the scene's camera, so a reset has to put them back by hand.
const engine::StaticReset resetShopCameraRotate{[] {
    ShopCameraRotate::Instance.reset();
    ShopCameraRotate::rotateToShopCamera = false;
    ShopCameraRotate::rotateToLobbyCamera = false;
    ShopCameraRotate::rotateToColdWeaponCamera = false;
    ShopCameraRotate::rotateToThermalWeaponCamera = false;
    ShopCameraRotate::rotateToMapCamera = false;
    ShopCameraRotate::dragEnabled = true;
}};

const glm::vec3 kDown{0.f, -1.f, 0.f};

bool pointerHeld() { return engine::Input::touchCount() > 0 && engine::Input::touch(0).phase != engine::TouchPhase::Ended; }

glm::vec2 pointer() { return engine::Input::touchCount() > 0 ? engine::Input::touch(0).position : glm::vec2(0.f); }

// The leaderboard and the profile take the drag away from the showcase.
bool windowOverShowcase() {
    // Without a window stack there is nothing that could cover the showcase.
    if (!UIMainController::instance) return false;
    const UIType top = UIMainController::instance->GetCurrentUIType();
    return top == UIType::LeaderBoard || top == UIType::SelfProfile;
}
}  // namespace

void ShopCameraRotate::onCreate() {
    Instance = this;
    // The name registered here must stay the same as the one onMouseDown starts.
    routine("dragRoutine", &ShopCameraRotate::dragRoutine);
}

void ShopCameraRotate::onEnable() { autoRotate = false; }

void ShopCameraRotate::onDisable() { autoRotate = false; }

void ShopCameraRotate::onDestroy() { engine::clearIfSelf(Instance, this); }

void ShopCameraRotate::onFrame() {
    // The turn is a fixed step per frame: 0.5 / 3, about 0.17 degrees.
    if (autoRotate && !isDraging && shopCamera && middleRo)
        shopCamera->transform().rotateAround(middleRo->transform().position(), kDown, dragSpeed / 3.f);

    // One viewpoint a frame, the first asked for.
    GarageManager* garage = GarageManager::instance.get();
    // Priority follows the order of these branches, not the order of the requests: with both the
    // shop and map flags set, the map glide waits until the shop flag clears.
    if (rotateToShopCamera) {
        // The clip starts only on arrival, and clearing the flag in the same branch keeps it from
        // restarting on the next frame.
        if (glideTo(shopCameraTransform)) {
            if (garage) garage->PlayIdleAnim();
            rotateToShopCamera = false;
        }
    } else if (rotateToLobbyCamera) {
        if (glideTo(lobbyCameraTransform)) {
            if (garage) garage->PlayIdleAnim();
            rotateToLobbyCamera = false;
        }
    } else if (rotateToColdWeaponCamera) {
        if (glideTo(coldWeaponCameraTransform)) {
            if (garage) garage->PlayShowColdWeaponAnim();
            rotateToColdWeaponCamera = false;
        }
    } else if (rotateToThermalWeaponCamera) {
        if (glideTo(thermalWeaponCameraTransform)) {
            if (garage) garage->PlayShowThermalWeaponAnim();
            rotateToThermalWeaponCamera = false;
        }
    } else if (rotateToMapCamera) {
        if (glideTo(mapCameraTransform)) rotateToMapCamera = false;
    }
}

// A step of the glide; true once the camera is there.
bool ShopCameraRotate::glideTo(const engine::Ref<engine::Object>& viewpoint) {
    // Without a viewpoint or camera this reports not arrived, so the request stays set.
    if (!viewpoint || !shopCamera) return false;
    ChangeCameraToTransform(*viewpoint);
    // Arrival is judged by position alone. The glide covers a share of the remaining way, so it
    // nears the viewpoint ever more slowly and needs this tolerance to end.
    return glm::distance(shopCamera->transform().position(), viewpoint->transform().position()) < kArrivalDistance;
}

void ShopCameraRotate::ChangeCameraToTransform(const engine::Object& po) {
    if (!shopCamera) return;
    engine::Transform& camera = shopCamera->transform();
    // At switchSpeed 5 a frame of 0.016 s covers 8% of the remaining way; a frame of 0.3 s would
    // give 1.5, and the clamp stops that from overshooting. Unscaled time keeps the glide
    // independent of the game's time scale.
    const float t = engine::math::clamp01(engine::Time::unscaledDeltaTime() * switchSpeed);
    camera.setPosition(engine::math::slerp(camera.position(), po.transform().position(), t));
    camera.setRotation(glm::slerp(camera.rotation(), po.transform().rotation(), t));
}

void ShopCameraRotate::onMouseDown() { startRoutine("dragRoutine"); }

// This only lets the automatic turn resume; the drag routine ends by itself when it sees the
// pointer released.
void ShopCameraRotate::onMouseUp() { isDraging = false; }

engine::Routine ShopCameraRotate::dragRoutine() {
    isDraging = true;
    // The start position is recorded and a frame passes before the first step, so a press alone
    // does not make the camera jump.
    mousePos = pointer();
    co_await nextFrame();
    // The windows are checked on each pass, so one opened in the middle of a press ends the drag.
    while (pointerHeld() && !windowOverShowcase()) {
        if (dragEnabled) dragStep(pointer());
        co_await nextFrame();
    }
}

void ShopCameraRotate::dragStep(glm::vec2 now) {
    if (!shopCamera || !middleRo) return;
    engine::Transform& camera = shopCamera->transform();
    const glm::vec3 centre = middleRo->transform().position();
    // Previous minus current position, so moving right gives a negative dx.
    const float dx = mousePos.x - now.x;
    const float dy = mousePos.y - now.y;
    const float k = engine::math::clamp01(engine::Time::deltaTime() * smoothSpeed);

    camera.rotateAround(centre, kDown, dx * smoothSpeed * k);

    // The pitch read signed, so the limits near 0 hold on both sides of it.
    const float pitch = engine::math::deltaAngle(0.f, camera.eulerAngles().x);
    const float wanted = dy * smoothSpeed;
    // The step is cut so that the pitch would land on the limit. At pitch 28 a wanted 5 gives 33,
    // so the target becomes 2 and ends at 30; at pitch 12 a wanted -5 gives 7, so it becomes -2
    // and ends at 10. A camera already outside the range is drawn back even with no vertical
    // movement: pitch 5 and wanted 0 give a target of 5.
    const float e = pitch + wanted;
    float target = wanted;
    if (e < static_cast<float>(MinRox)) target = wanted + (static_cast<float>(MinRox) - e);
    else if (e > static_cast<float>(MaxRox)) target = wanted - (e - static_cast<float>(MaxRox));
    // Since k is at most 1, scaling shortens the corrected step and cannot carry it past the
    // limit.
    camera.rotateAround(centre, camera.right(), target * k);

    // Two turns about different axes can leave some roll, which is removed here to keep the
    // horizon level.
    const glm::vec3 local = camera.localEulerAngles();
    if (local.z != 0.f) camera.setLocalEulerAngles({local.x, local.y, 0.f});
    // The next step measures from here, so movement already applied is not counted twice.
    mousePos = now;
}
