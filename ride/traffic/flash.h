#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
}

// Hazard lights: both indicators blink every half second for as long as the car lives.
class flash : public engine::Component {
public:
    engine::Ref<engine::Object> leftIndicator, rightIndicator;

private:
    void onStart() override;
    engine::Routine blinking();
};
