#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/RaycastHit.h"

namespace engine {
class Object;
class WheelCollider;
}  // namespace engine

// A showcase rider: idles until the race starts, then drives off through the traffic (or holds
// back, `reduce`), steering around cars, and is hidden 15 s after it started.
class showBike : public engine::Component {
public:
    static constexpr float kShownSeconds = 15.f;

    engine::Ref<engine::Object> com;
    engine::Ref<engine::WheelCollider> wheel_r;
    bool reduce = false;  // slow down instead of speeding up
    engine::Ref<engine::Object> playerTransform;
    float xPosition = 0.f;  // the target x
    bool avoidCar = false;
    bool FollowPlayer = false;  // while false it keeps speeding up
    int layerMask = 512;
    engine::Ref<engine::Object> targetObj;
    float dist = 0.f;
    engine::RaycastHit hit;

    void disable();
    void setPos();
    void speedup();

private:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    void onContact(const engine::Contact& contact) override;

    // The rider model, the fourth child; nothing when there are fewer.
    engine::Object* rider() const;
};
