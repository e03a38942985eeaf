#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
}

// The touch camera of the 3D mission map: a finger drags it over the map, it glides on a little
// after the finger lifts, and it stays within its bounds; two moving fingers pinch instead. The
// map switches it off while a plane is chosen and on again afterwards.
class TM : public engine::Component {
public:
    // Touch places (y from the top), and the drift they add up to.
    glm::vec2 Previous{0.f};
    glm::vec2 Current{0.f};
    glm::vec2 Mag{0.f};
    float StartTime = 0.f;
    bool FingerUp = false;
    int zoomspeed = 3;
    engine::Ref<engine::Camera> selectedCamera;
    float MINSCALE = 2.f;
    float MAXSCALE = 5.f;
    float minPinchSpeed = 5.f;
    float varianceInDistances = 5.f;
    float touchDelta = 0.f;
    float prevDist = 0.f;
    float curDist = 0.f;
    float speedTouch0 = 0.f;
    float speedTouch1 = 0.f;
    // The camera's local bounds: x from leftside to rightside, z from downside to upside.
    float upside = 0.f;
    float downside = 0.f;
    float rightside = 0.f;
    float leftside = 0.f;
    bool zoom = false;
    float _doubleTapTimeD = 0.f;
    bool dt = false;
    glm::vec3 temp{0.f};

    static constexpr float kGlideDecay = 3.f;
    static constexpr float kPanFactor = 0.025f;
    static constexpr float kInside = 0.01f;

    void OnTouchBegin(int fingerId, glm::vec2 position);
    void OnTouchMoved(int fingerId, glm::vec2 position);
    void OnTouchEnded(int fingerId, glm::vec2 position);
    void OnTouchCancelled(int fingerId, glm::vec2 position);
    void OnTouchStationary(int fingerId, glm::vec2 position);

private:
    void onStart() override;
    void onFrame() override;

    void watchPinch();
    void pan();
};
