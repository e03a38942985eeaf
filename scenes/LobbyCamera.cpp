/*
 * Builds the lobby camera rig at the showcase stand: a trigger box for presses, the orbit centre,
 * the viewpoints and the camera itself. The viewpoints are empty objects whose position and
 * rotation serve as poses, and ShopCameraRotate holds references to them. The camera starts as a
 * copy of the lobby pose.
 */
#include "scenes/LobbyCamera.h"

#include "engine/core/Object.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "frontend/garage/ShopCameraRotate.h"
#include "scenes/GarageShowcase.h"

namespace scenes {
namespace {

// The model's middle, which the camera orbits and most viewpoints look at.
constexpr glm::vec3 kMiddle{0.f, 1.f, 0.f};

struct Viewpoint {
    const char* name;
    glm::vec3 at;      // from the stand
    glm::vec3 lookAt;  // from the stand
};

// Adds the stand to both offsets, so the pose is set in world space although the object is a child
// of the rig. The position must come first, because the look direction is worked out from it.
engine::Ref<engine::Object> viewpoint(engine::Object& rig, const Viewpoint& v) {
    engine::Object& o = rig.createChild(v.name);
    o.transform().setPosition(kShowcaseStand + v.at);
    o.transform().lookAt(kShowcaseStand + v.lookAt);
    return &o;
}

}  // namespace

std::unique_ptr<engine::Object> lobbyCamera() {
    auto rig = engine::Object::create("LobbyCamera");
    rig->transform().setPosition(kShowcaseStand);
    // The showcase's collider: a press on the model starts the drag.
    auto& showcase = rig->addComponent<engine::BoxCollider>();
    // The box reaches from 1.1 - 1.2 = -0.1 to 2.3 above the stand. As a trigger it can be hit
    // without acting as a solid body.
    showcase.setCenter({0.f, 1.1f, 0.f});
    showcase.setSize({3.f, 2.4f, 3.6f});
    showcase.setTrigger(true);
    ShopCameraRotate& rotate = rig->addComponent<ShopCameraRotate>();

    engine::Object& middle = rig->createChild("middleRo");
    middle.transform().setPosition(kShowcaseStand + kMiddle);
    rotate.middleRo = &middle;

    rotate.lobbyCameraTransform = viewpoint(*rig, {"lobbyCameraTransform", {-2.6f, 2.2f, -5.2f}, kMiddle});
    rotate.shopCameraTransform = viewpoint(*rig, {"shopCameraTransform", {0.8f, 2.4f, -4.6f}, kMiddle});
    rotate.heavyBikeWeaponCamera = viewpoint(*rig, {"heavyBikeWeaponCamera", {1.4f, 1.8f, -2.f}, {0.3f, 1.1f, 0.f}});
    rotate.heavyBikeThermalWeaponCamera =
        viewpoint(*rig, {"heavyBikeThermalWeaponCamera", {-1.4f, 1.8f, -2.f}, {-0.3f, 1.1f, 0.f}});
    rotate.harleyBikeWeaponCamera = viewpoint(*rig, {"harleyBikeWeaponCamera", {1.5f, 1.9f, -2.2f}, {0.3f, 1.1f, 0.1f}});
    rotate.harleyBikeThermalWeaponCamera =
        viewpoint(*rig, {"harleyBikeThermalWeaponCamera", {-1.5f, 1.9f, -2.2f}, {-0.3f, 1.1f, 0.1f}});
    rotate.mapCameraTransform = viewpoint(*rig, {"mapCameraTransform", {0.f, 14.f, -8.f}, {0.f, 0.f, 6.f}});
    // The general weapon views begin as the heavy bike's, sharing its objects, so moving one of
    // those moves both.
    rotate.coldWeaponCameraTransform = rotate.heavyBikeWeaponCamera;
    rotate.thermalWeaponCameraTransform = rotate.heavyBikeThermalWeaponCamera;

    engine::Object& cameraObject = rig->createChild("Main Camera");
    cameraObject.setTag("MainCamera");
    // Copies the pose instead of parenting the camera to the viewpoint, so moving the camera
    // leaves the viewpoint where it is.
    cameraObject.transform().setPosition(rotate.lobbyCameraTransform->transform().position());
    cameraObject.transform().setRotation(rotate.lobbyCameraTransform->transform().rotation());
    rotate.shopCamera = &cameraObject.addComponent<engine::Camera>();
    return rig;
}

}  // namespace scenes
