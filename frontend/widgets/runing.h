#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
}

// A rider who runs up to the bike: his run clip plays, and a quarter of a second after it ends he
// sits on the bike and it rides off.
class runing : public engine::Component {
public:
    engine::Ref<engine::Object> biker;
    engine::Ref<engine::Object> bike;
    std::string race1;
    std::string race;

    static constexpr float kMountDelay = 0.25f;
    static constexpr const char* kRideClip = "heavyBike";

private:
    void onCreate() override;
    void onStart() override;
    // Delayed call "mount".
    void mount();
};
