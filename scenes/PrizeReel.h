#pragma once

namespace engine {
class Object;
}
class MainMenuScript;
class resetDailySpin;

namespace scenes {

// The prize reel in `spinPanel` (the lobby's "SpinPanel"): its spin button "Button_Spin", the prize
// line "bonusText", the ticket picture "ticketImage" and the celebration "firework"; behind them
// "ReelStage", the strip "ReelStrip" of eleven prize tiles on a body that moves only along x, the
// wrap trigger "reset", the tick trigger "soundTrigger", the "pointer" whose ray picks the tile
// and the display point "target". The strip's body becomes the panel controller's `spinner`.
resetDailySpin& addPrizeReel(engine::Object& spinPanel, MainMenuScript& menu);

}  // namespace scenes
