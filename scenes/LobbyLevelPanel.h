#pragma once
#include <memory>

namespace engine {
class Object;
}

namespace scenes {

// The lobby's track and level panel ("MapLevelScr") under `parent`: the six track buttons
// ("Track_<name>"), the grid of sixteen level cells ("Level_1".."Level_16", each showing its global
// level), the tip line, the bonus notice and the random-weather switch. Built hidden-to-be: the
// lobby window hides it when it is created.
engine::Object& addLevelPanel(engine::Object& parent);

// The level cell template "UIInterface/Toggle_Map".
void registerLevelCellTemplate();

}  // namespace scenes
