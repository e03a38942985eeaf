#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/media/AudioClip.h"

namespace engine {
class Object;
}

// The magnet pickup: taken, it pulls coins in for fifteen seconds; passed or taken, it comes back
// 500 ahead.
class magnetScript : public engine::Component {
public:
    static inline bool magnetOn = false;
    static constexpr float kSeconds = 15.f;
    static constexpr float kAhead = 500.f;

    std::array<float, 4> xAxisLanes{};
    engine::Ref<engine::Object> magnetEffect;
    engine::Ref<engine::Object> player;  // the bike in the scene; at start, its rider model
    engine::AudioClip audioSound;
    bool once = true;

    void reset();

private:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    void onTriggerEnter(engine::Collider& other) override;
    void moveAhead();
};
