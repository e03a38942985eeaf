#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
}
class startMove;

// A traffic car's body, child of its group root: drives the root down the road while the root
// says so, on the lane-change levels picks a new lane every 20 s with blinking indicators, and
// pushes a parked car or barrel it runs into out of the way.
class newLevelCarMove : public engine::Component {
public:
    float currentLane = 0.f;
    bool moveTowardLane1 = false, moveTowardLane2 = false, moveTowardLane3 = false, moveTowardLane4 = false;
    float Lane1 = 1.46f, Lane2 = 2.42f, Lane3 = 3.32f, Lane4 = 4.11f;
    float target = 0.f;  // the lane x aimed at; the scene gives the first
    engine::Ref<engine::Object> player;
    bool checkForLaneChange = false;
    std::string move;
    float normalSpeed = 5.f, tiltSpeed = 0.3f;
    engine::Ref<engine::Object> leftIndicator, rightIndicator, leftspotlight, rightspotlight;
    int levelNumber = 0;
    bool movingLeft = false, movingRight = false, turnLeftIndicatorOn = false, turnrightIndicatorOn = false;
    float myTimer = 1.f;
    engine::Ref<engine::Object> WheelFL, wheelRL, wheelFR, wheelRR;
    bool keepMoving = true;
    bool leftLane = false;
    engine::Ref<startMove> script;  // the root's
    bool reset = true;              // blink phase

    static constexpr float kLaneSeconds = 20.f;
    static constexpr float kPushBack = 65.f;

    void checkForIndicator();
    void turnOffIndicator();
    void laneReset();

private:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    void clearTheWay();
    void blink(float dt);
    void steer(float dt);
    engine::Object* root() const;
};

// The traffic layer's parked cars and barrels a car pushes aside: a collider on the "Traffic"
// layer named with "Car" or "barrel".
bool isPushableTraffic(const engine::Object& collider);
// Sends what carries that collider 65 back along its own axis.
void sendBackTraffic(engine::Object& collider);
