#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
}

// An older chase rig with its own angle presets, picked by static flags; a scene may carry it
// instead of the chase camera.
class CameraSettings : public engine::Component {
public:
    static inline bool reverse = false;
    static inline bool rampstart = false, rampstart2 = false, rampstart3 = false;
    static inline bool jumpstart = false, jumpstart2 = false, jumpstart3 = false;

    engine::Ref<engine::Object> target;
    engine::Ref<engine::Object> player;
    float smooth = 0.3f;
    float distance = 5.f;
    float haight = 1.f;
    float Angle = 20.f;
    float yVelocity = 0.f;
    float backAngle = 0.f;
    int lineOfSightMask = 0;

private:
    void onStart() override;
    void onLateFrame() override;
};
