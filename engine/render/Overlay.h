#pragma once
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/System.h"
#include "engine/ui/Color.h"
#include "engine/ui/Rect.h"

namespace engine {

// One immediate-mode draw over the game view.
struct OverlayDraw {
    enum class Kind { Tint, Text };
    Kind kind = Kind::Tint;
    Color color = colors::white;
    Rect rect;         // screen pixels, from the top-left; the whole screen for a tint
    std::string text;  // for Kind::Text
    int fontSize = 14;
};

// The screen overlay: components add draws during a frame (from onFrame or onLateFrame); the
// list starts empty at every frame's beginning, so after a frame it holds that frame's draws.
class Overlay : public System {
public:
    // Colours the whole screen (a boost or slow-motion tint).
    static void tint(const Color& color);
    static void text(const Rect& rect, std::string text, const Color& color = colors::white, int fontSize = 14);
    static const std::vector<OverlayDraw>& draws();

    void frameBegin() override { draws_.clear(); }
    void describe(std::ostream& out) const override;

private:
    static Overlay& get();
    std::vector<OverlayDraw> draws_;
};

}  // namespace engine
