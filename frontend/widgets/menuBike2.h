#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
}

// The idling bike of the older menus: its rider plays the race clip fast and its wheels turn,
// its engine sound following the sound switch.
class menuBike2 : public engine::Component {
public:
    engine::Ref<engine::Object> player;
    engine::Ref<engine::Object> childplayer;
    int level = 0;
    float translatespeed = 0.f;
    // The clip the rider plays.
    std::string race;
    static inline int count = 0;
    engine::Ref<engine::Object> wheelFL;
    engine::Ref<engine::Object> wheelRL;

    static constexpr float kRaceSpeed = 2.5f;
    static constexpr float kWheelDegreesPerSecond = 400.f;

private:
    void onStart() override;
    void onFrame() override;
    void applySound();
};
