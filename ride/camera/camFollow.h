#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
}

// The chase camera: behind and above its target at a distance, turning with it smoothly, pulled
// in when something blocks the line of sight. The ride's views (PhycamViews) set what it asks for.
class camFollow : public engine::Component {
public:
    static inline bool reverse = false;  // set at the finish; nothing here depends on it
    static inline bool gangster = false; // while set the per-frame easing is skipped

    float intendedHaight = 3.f;
    float intendedDistance = 3.f;
    float intendedBackAngle = 270.f;
    float intendedxPosition = 0.f;
    engine::Ref<engine::Object> target;
    engine::Ref<engine::Object> player;
    float smooth = 0.3f;
    float distance = 5.f;
    float haight = 3.f;
    float Angle = 20.f;
    float yVelocity = 0.f;
    float backAngle = 270.f;
    float lerpTime = 0.25f;  // share of the height and distance gaps closed per frame
    bool isBip01 = false;    // the target is a ragdoll bone
    int lineOfSightMask = 0;
    float camDistance = 0.f;

    // Follows `o` from now on (the thrown rider at a fatal crash); a ragdoll bone is followed close.
    void follow(engine::Object& o);

private:
    void onStart() override;
    void onLateFrame() override;
};
