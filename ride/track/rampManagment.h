#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
}

// The ramps of the ramp level (real level 3): two stand at fixed places, the others are drawn
// among a grid along the road, all local to their parent. On every other level they are hidden.
class rampManagment : public engine::Component {
public:
    std::vector<float> Zpos;
    std::vector<engine::Ref<engine::Object>> hurdles;  // two fixed ramps, then the others
    engine::Ref<engine::Object> hurdlesParent;
    float zPosition = 0.f;
    int totalPosition = 0;
    int level = 0;

    static constexpr int kRampLevel = 3;

private:
    void onStart() override;
};
