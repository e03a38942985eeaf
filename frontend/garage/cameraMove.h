#pragma once
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
}

// The camera of a stand showroom: it glides to its stand and turns toward the stand's look target.
class cameraMove : public engine::Component {
public:
    // Set when created; cleared when destroyed only if it is still this one.
    static engine::Ref<cameraMove> instance;

    // The stand the camera moves to, and whether it follows.
    engine::Ref<engine::Object> camera1;
    bool move = false;
    glm::vec3 velocity{0.f};
    // Each stand's look target, and the stands.
    std::vector<engine::Ref<engine::Object>> carsTar;
    std::vector<engine::Ref<engine::Object>> cameras;
    engine::Ref<engine::Object> Target;
    float RotationSpeed = 1.f;
    glm::quat _lookRotation{1.f, 0.f, 0.f, 0.f};
    glm::vec3 _direction{0.f};

    void cameraSwitchFtn(int carNum);
    void moveToward() { move = true; }

    static constexpr float kSmoothTime = 0.2f;

private:
    void onCreate() override;
    void onFrame() override;
    void onDestroy() override;
};
