#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Color.h"

namespace engine {
class Image;
class Text;
class Toggle;
}  // namespace engine

// One level cell of a level grid: the toggle and background on its own object, the global level
// in its child "Text_Level", its stars in the children "Image_Star". Found when the cell is
// created, so a cell made from a template finds its own.
class MapLevelToggle : public engine::Component {
public:
    static constexpr const char* kLevelText = "Text_Level";
    static constexpr const char* kStar = "Image_Star";

    engine::Ref<engine::Toggle> _mapToggle;
    engine::Ref<engine::Image> _toggleBg;
    engine::Ref<engine::Text> _mapLevel;
    engine::Color _lockStarColor{0.35f, 0.35f, 0.35f, 1.f};
    engine::Color _lockBgColor{0.5f, 0.5f, 0.5f, 1.f};
    // The cell's place within the track, 1..16.
    int _mapLevelIndex = 1;
    std::vector<engine::Ref<engine::Image>> _starImageList;

    int MapLevelIndex() const { return _mapLevelIndex; }
    void MapLevelIndex(int index) { _mapLevelIndex = index; }

    // Shows the cell's level of the selected track, locked or playable, on when it is the stored one.
    void SetMapNowLevel();
    void OnToggleValueChanged(bool isOn);
    void isOn(bool on);

private:
    void onCreate() override;
};
