#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
}

// The mission map's camera: after every frame it stands `distance` behind its target, looking at it.
class missionCamera : public engine::Component {
public:
    // The object named "CamHelper" when none is given.
    engine::Ref<engine::Object> target;
    int distance = 10;

private:
    void onStart() override;
    void onLateFrame() override;
};
