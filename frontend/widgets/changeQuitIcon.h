#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

// A blinking icon: every half second of real time it swaps between its two pictures, also while
// the game is paused.
class changeQuitIcon : public engine::Component {
public:
    engine::Ref<engine::Image> PPHicon;
    std::string icon1;
    std::string icon2;
    // Real seconds: the last frame's length, and when the last frame was measured.
    static inline float deltaTime = 0.f;
    static inline float _lastframetime = 0.f;
    bool resetImage = false;
    float imageTimer = 0.f;

    static constexpr float kBlinkSeconds = 0.5f;

private:
    void onFrame() override;
};
