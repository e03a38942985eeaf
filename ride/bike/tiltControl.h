#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture.h"

namespace engine {
class Object;
class Slider;
}  // namespace engine

class newLevelHarley;

// The steering, on the bike root: each frame it reads the tilt or the joystick and moves the bike
// across the road (x 1.15 to 4.5) by a step proportional to its speed, leaning it while it moves;
// it will not steer into a rival riding alongside and pushes back from one too close, and eases
// the bike upright when nothing steers. It also parks the rivals far behind after a crash or a
// boost and brings them back.
class tiltControl : public engine::Component {
public:
    enum class ControlMode { JoyStick = 0, Acceleration = 1 };

    static constexpr float kLeftEdge = 1.15f;
    static constexpr float kRightEdge = 4.5f;

    // Steering, punches, kicks, pause and slow motion are live.
    static inline bool startTiltAfterCam = false;
    // A request: park the rivals.
    static inline bool playerCrashed = false;
    static inline int totalOppo = 10;
    static inline bool twoBiker = false;

    ControlMode _ControlMode = ControlMode::Acceleration;
    engine::Ref<newLevelHarley> leftbikeScript;
    engine::Ref<newLevelHarley> rightbikeScript;
    engine::Texture full;  // a rival health bar's full state
    engine::Ref<engine::Object> parentPlayer;
    float z_position = 0.f;  // the lateral position held (an x value)
    bool playerdead = false;
    bool crash = false;
    bool flyoverStart = false;
    engine::Ref<engine::Object> leftBike;
    engine::Ref<engine::Object> rightBike;
    float tiltSpeed = 0.005f;
    engine::Ref<engine::Slider> sal;
    bool setOnce = false;

    void changeSliderFtn();
    void resetFollowing();
    void TurnLeft();
    void TurnRight();

private:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;

    struct Rival {
        bool alongside = false;
        bool crashed = false;
        float dx = 0.f;
    };
    Rival rival(const engine::Ref<engine::Object>& bike, const engine::Ref<newLevelHarley>& driver) const;
    void parkRivals(float leftX, float rightX);
    void rightStep();
    void leftStep();
    void moveRight(float k);
    void moveLeft(float k);
    void lean(float degrees, float rate);
    void recentre();
    float speed() const;
    float x() const;
    void setX(float value);
};
