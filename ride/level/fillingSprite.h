#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}  // namespace engine

class endlessmodeGraphics;

// The revive offer's countdown, on its panel: ten seconds of real time, so slow motion at the death
// does not stretch it, shown with the helmets the player owns. It holds while the bundle panel is
// open; when it runs out the game is over.
class fillingSprite : public engine::Component {
public:
    static constexpr float kSeconds = 10.f;

    // Defined beside their reset.
    static float deltaTime;       // real seconds since the last frame, over the countdown's length
    static float _lastframetime;  // real time at the last frame

    engine::Ref<engine::Text> Helmets;
    engine::Ref<engine::Text> countDown;
    engine::Ref<endlessmodeGraphics> gameOverMode;
    float adder = 0.f;  // share of the countdown gone, 0 to 1
    bool reset = false;

    // The next offer counts from ten again.
    void revivalStart() { reset = true; }

private:
    void onStart() override;
    void onEnable() override;
    void onDisable() override;
    void onFrame() override;
};
