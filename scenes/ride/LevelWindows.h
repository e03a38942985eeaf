#pragma once

namespace engine {
class Object;
}

class endlessmodeGraphics;

namespace scenes {

// A full-screen panel of the level canvas.
engine::Object& panel(engine::Object& parent, const char* name, bool shown);
// The ride HUD's coin count, shield button and pause button, set on the level canvas.
void addRideHudButtons(engine::Object& hud, endlessmodeGraphics& level);
// The level canvas's windows under its root, wired to it and set on it: the statistics, the
// promoted game, the pause window, the level-complete and game-over windows, the revive screen and
// the offers (weapon trial, tried weapon, coin bundles, missile launcher, not enough coins).
void addLevelWindows(engine::Object& root, endlessmodeGraphics& level);

}  // namespace scenes
