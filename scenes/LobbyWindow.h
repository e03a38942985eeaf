#pragma once
#include <memory>

namespace engine {
class Object;
}

namespace scenes {

// The lobby's base canvas "Lobby": the lobby window "MapChoosePlane" with its top bar (avatar
// "Button_Profile", name "Text_Name", coin counter "AssetCoin" with "Text_Num" and "Button_Add",
// "Button_Setting"), bottom bar (Button_Home, Button_Map, Button_Shop, Button_Rank,
// Button_SpecialOffer), main menu, track and level panel, Button_Play, Button_FreeCoins and
// "ButtonRate"; then the lobby's panels. `garage` is the showcase root the window shows and hides.
std::unique_ptr<engine::Object> lobbyCanvas(engine::Object& garage);

}  // namespace scenes
