#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Listeners.h"

// The shared touch dispatcher: each frame it hands every touch to the slot of its phase, with the
// finger id and its place measured from the top of the screen. On a desktop, once asked to, it
// makes touches of the mouse buttons instead.
class TouchHandler : public engine::Component {
public:
    // Finger id, place (pixels, y from the top).
    using TTouches = engine::Listeners<int, glm::vec2>;

    // Set by the first touch camera that starts.
    static inline bool stimulateMouseTouches = false;
    static inline float frequency = 20.f;
    static inline engine::Ref<TouchHandler> handler;

    float lastTime = 0.f;
    TTouches onTouchesBegin;
    TTouches onTouchesMoved;
    TTouches onTouchesCancelled;
    TTouches onTouchesEnded;
    TTouches onTouchesStationary;

    // The dispatcher, made on first use on its own object that outlives scene loads.
    static TouchHandler& SharedHandler();

private:
    void onFrame() override;
    void onQuit() override;
    void onDestroy() override;

    void dispatchMouse();
    void dispatchTouches();
};
