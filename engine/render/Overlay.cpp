/*
 * Collects the frame's tints and texts in one list, in call order, and writes them out as text.
 * The static functions find the list through the current App's Overlay, so they need a running
 * App.
 */
#include "engine/render/Overlay.h"

#include "engine/core/App.h"
#include "engine/ui/Describe.h"
#include "engine/ui/Screen.h"

namespace engine {
namespace {
std::string colorText(const Color& c) {
    return describeNumber(c.r) + " " + describeNumber(c.g) + " " + describeNumber(c.b) + " " + describeNumber(c.a);
}
}  // namespace

Overlay& Overlay::get() { return App::current().system<Overlay>(); }

void Overlay::tint(const Color& color) {
    OverlayDraw draw;
    draw.kind = OverlayDraw::Kind::Tint;
    draw.color = color;
    // The screen size is read at the time of the call; a later resize does not change a recorded
    // tint.
    draw.rect = {0.f, 0.f, Screen::width(), Screen::height()};
    get().draws_.push_back(std::move(draw));
}

void Overlay::text(const Rect& rect, std::string text, const Color& color, int fontSize) {
    OverlayDraw draw;
    draw.kind = OverlayDraw::Kind::Text;
    draw.color = color;
    draw.rect = rect;
    draw.text = std::move(text);
    draw.fontSize = fontSize;
    get().draws_.push_back(std::move(draw));
}

// This is the live list, emptied at the next frameBegin(); copy it to keep a frame's draws.
const std::vector<OverlayDraw>& Overlay::draws() { return get().draws_; }

// Writes one line for each draw. A tint shows its colour but not its rectangle; a text shows its
// rectangle and words but not its colour or font size.
void Overlay::describe(std::ostream& out) const {
    for (const OverlayDraw& d : draws_) {
        if (d.kind == OverlayDraw::Kind::Tint) {
            out << "overlay tint " << colorText(d.color) << "\n";
        } else {
            out << "overlay text " << describeNumber(d.rect.x) << " " << describeNumber(d.rect.y) << " "
                << describeNumber(d.rect.width) << " " << describeNumber(d.rect.height) << " "
                << describeQuoted(d.text) << "\n";
        }
    }
}

}  // namespace engine
