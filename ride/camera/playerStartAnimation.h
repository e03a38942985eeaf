#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
}

// A small show for a rider model: accelerate, drift with smoke, then nitro.
class playerStartAnimation : public engine::Component {
public:
    std::string accelerate = "accelerate";
    std::string drift = "drift";
    engine::Ref<engine::Object> nitro, smoke, skid;

private:
    void onCreate() override;
    void onStart() override;
    engine::Routine accelerateBike();
    void driftBike();
    void smokeoff();
};
