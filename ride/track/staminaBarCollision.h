#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/media/AudioClip.h"

namespace engine {
class Object;
}

// An older road pickup kept for other scenes: it only comes back ahead of the player, spaced by
// the selected bike.
class staminaBarCollision : public engine::Component {
public:
    std::array<float, 4> xAxisLanes{};
    engine::Ref<engine::Object> player;
    engine::Ref<engine::Object> scorePopup;
    engine::AudioClip stuntCollect;
    float distance = 0.f;

    static float spacing(int bikeCount);

private:
    void onStart() override;
    void onFrame() override;
};
