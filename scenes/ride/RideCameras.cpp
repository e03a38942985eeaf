#include "scenes/ride/RideCameras.h"

#include "engine/core/Object.h"
#include "engine/media/AudioListener.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraEffect.h"
#include "ride/camera/PhycamViews.h"
#include "ride/camera/camFollow.h"
#include "ride/camera/cameraShake.h"
#include "scenes/ride/BikeRig.h"

namespace scenes {

std::unique_ptr<engine::Object> makeMainCamera() {
    auto root = engine::Object::create("Main Camera");
    root->transform().setLocalPosition({kRideStartX, 0.4f, kRideStartZ - 1.1f});
    // The lens sits on a mount the chase camera moves, so a shake shows on top of the chase.
    engine::Object& lens = root->createChild("Lens");
    lens.setTag("MainCamera");
    lens.addComponent<engine::Camera>();
    lens.addComponent<engine::AudioListener>();
    auto& chase = root->addComponent<camFollow>();
    chase.intendedHaight = 0.35f;
    chase.intendedDistance = 1.1f;
    chase.intendedBackAngle = 0.f;
    chase.backAngle = 0.f;
    chase.haight = 0.35f;
    chase.distance = 1.1f;
    chase.Angle = 20.3678f;
    root->addComponent<PhycamViews>();
    // The boost's blur: on while a boost runs.
    lens.addComponent<engine::CameraEffect>().setEnabled(false);
    auto& shake = root->addComponent<cameraShake>();
    shake.camTransform = &lens;
    shake.setEnabled(false);
    root->setActive(false);
    return root;
}

}  // namespace scenes
