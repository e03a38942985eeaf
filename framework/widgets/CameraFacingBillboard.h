#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class Object;
}  // namespace engine

// Turns its object to face the camera, by way of a container made around it.
class CameraFacingBillboard : public engine::Component {
public:
    engine::Ref<engine::Camera> m_Camera;
    bool amActive = false;
    bool autoInit = false;

private:
    void onCreate() override;
    void onFrame() override;

    engine::Ref<engine::Object> myContainer;
};
