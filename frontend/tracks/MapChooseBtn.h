#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

// One map of the map level panel: its button starts the map, its text shows the map's level.
class MapChooseBtn : public engine::Component {
public:
    engine::Ref<engine::Button> _mapbtn;
    std::string _mapName;
    engine::Ref<engine::Text> _mapLevel;

    const std::string& Mapname() const { return _mapName; }

    // Starts the map: the lobby records it as the current map and loads the scene of its name.
    void OnClickMapBtn();

private:
    void onCreate() override;
};
