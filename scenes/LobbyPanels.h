#pragma once

namespace engine {
class Object;
}
class MainMenuScript;

namespace scenes {

// The lobby's panel controller on "LobbyPanels" under `parent`, with its panels: the prize reel
// ("SpinPanel" and its bottom bar), not enough tickets, the ticket store, the daily rewards, the
// cash bundle ("CashBundlePanel", closed by "Button_CashClose") and the store bundle with its coins,
// video and owned tabs. `mainMenu` is the lobby's main button panel, which holds the ticket counter
// ("Text_Tickets") and the reel's badge; their buttons are bound here.
MainMenuScript& addLobbyPanels(engine::Object& parent, engine::Object& mainMenu);

}  // namespace scenes
