#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
class Object;
}  // namespace engine

// The helicopter of the helicopter levels: it hovers 50 ahead of the player, drifts across the
// road and asks its launcher for a missile every four seconds; after a revival it lets three of
// those cycles pass. Nothing can damage it.
class heliControls : public engine::Component {
public:
    engine::Ref<engine::Object> playerBike;
    static inline bool heliMove = false;  // a missile is asked for
    static inline bool revive = false;    // the revival pause
    float val = 0.f;
    float lastPosition = 0.f;
    bool check = true;
    int counter = 0;
    bool resetOnce = true;

    static constexpr float kAhead = 50.f;
    static constexpr float kCycle = 4.f;

private:
    void onCreate() override;
    void onFrame() override;
    void rand();
    void resetBool();
    engine::AudioSource* engineSound() const;
};
