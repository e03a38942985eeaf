#pragma once

namespace engine {
class Object;
}

namespace scenes {

// The map level panel "MapLevelPlane" in `levelPanel` (the lobby's track and level panel): on the
// left "LeftContent" with the map buttons "ChooseMapBtn1" to "ChooseMapBtn6" in "MapGrid" and the
// promoted-game tile "RawImage_MapRecommented"; on the right "MapLevelContent" with the level grid
// "MapLevelGrid" (its twenty cells "MapLevel_1" .. are made when the panel is) and the lock notice
// "LevelLockedTips" ("Image_SilderFillAmount", "Text_FillAmount", "Button_WatchUnlock").
engine::Object& addMapLevelPlane(engine::Object& levelPanel);

}  // namespace scenes
