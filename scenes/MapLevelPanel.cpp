/*
 * Builds the panel in which a map and then one of its levels is chosen. addMapLevelPlane creates
 * the root with its MapLevelPlane component, then a left column of map buttons with a promotion
 * tile, and a right area with the level grid and a lock notice over it. Clicks on the maps and on
 * the notice's video button go back to that one component, which also receives the list of map
 * buttons and the promotion tile's parts.
 */
#include "scenes/MapLevelPanel.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ToggleGroup.h"
#include "framework/startup/GameConst.h"
#include "frontend/tracks/MapChooseBtn.h"
#include "frontend/tracks/MapLevelPlane.h"
#include "scenes/WindowsWidgets.h"

namespace scenes {
namespace {
using namespace widgets;

// Maps are numbered from 1 to this count; it also sets the height of the button column, 6 * 40 =
// 240.
constexpr int kMaps = 6;
constexpr glm::vec2 kMapButton{200.f, 34.f};
// The distance from one button's centre to the next, not the gap between them: buttons 34 high
// leave 6 free.
constexpr float kMapSpacing = 40.f;
constexpr glm::vec2 kCell{48.f, 48.f};
constexpr float kCellSpacing = 6.f;
constexpr int kCellColumns = 5;

// The map buttons from the top down; each shows its map through the panel.
void addMaps(engine::Object& left, MapLevelPlane& plane) {
    engine::Object& grid = left.createChild("MapGrid");
    auto& rect = grid.addComponent<engine::RectTransform>();
    rect.setAnchors({0.5f, 1.f}, {0.5f, 1.f});
    // With anchor and pivot both at the top centre, the column hangs down from its y position, and
    // a change in its height moves only the lower edge.
    rect.setPivot({0.5f, 1.f});
    rect.setSizeDelta({kMapButton.x, kMaps * kMapSpacing});
    rect.setAnchoredPosition({0.f, MapLevelPlane::kMapGridTop});
    for (int index = 1; index <= kMaps; ++index) {
        const std::string name = "ChooseMapBtn" + std::to_string(index);
        // Offset from the column's middle, with half a step of margin at either end: map 1 lies at
        // 120 - 20 = 100, map 6 at 120 - 220 = -100.
        const float y = kMaps * kMapSpacing / 2.f - kMapSpacing * (static_cast<float>(index) - 0.5f);
        engine::Object& map = button(grid, name, "Map " + std::to_string(index), {-20.f, y}, kMapButton);
        auto& choose = map.addComponent<MapChooseBtn>();
        choose._mapName = name;
        engine::Text& level = text(map, "Text_MapLevel" + std::to_string(index), "", {kMapButton.x / 2.f - 10.f, 0.f}, 18);
        level.object().getComponent<engine::RectTransform>()->setSizeDelta({40.f, kMapButton.y});
        choose._mapLevel = &level;
        // The lock is looked up at the click and not while building, so a map unlocked in the
        // meantime is treated as open. Name and index are captured by value because they end with
        // the loop pass.
        onClick(map, [&plane, name, index] { plane.OnChooseMap(name, index, GameConst::GetInstance().CheckIsLocked(index)); });
        plane._mapList.emplace_back(&choose);
    }
}

void addLockNotice(engine::Object& content, MapLevelPlane& plane) {
    // As large as the content area, 300 by 290, so the notice covers the level grid when shown.
    engine::Object& tips = panel(content, "LevelLockedTips", {0.f, 0.f}, {300.f, 290.f}, {0.1f, 0.1f, 0.2f, 0.97f});
    engine::Text& why = text(tips, "Text_LockedTips", "Clear more levels of the maps before it", {0.f, 90.f}, 20);
    why.object().getComponent<engine::RectTransform>()->setSizeDelta({280.f, 60.f});
    engine::Image& frame = image(tips, "Image_SilderFrame", "SliderBackground", {0.f, 20.f}, {240.f, 24.f});
    frame.setRaycastTarget(false);
    // A child of the frame and 4 units smaller in both directions, which leaves a border of 2 on
    // each side.
    engine::Image& fill = image(frame.object(), "Image_SilderFillAmount", "SliderFill", {0.f, 0.f}, {236.f, 20.f});
    // Filled horizontally, so progress is shown through the fill amount and the object's size
    // stays as it is.
    fill.setType(engine::ImageType::Filled);
    fill.setFillMethod(engine::FillMethod::Horizontal);
    fill.setRaycastTarget(false);
    text(tips, "Text_FillAmount", "", {0.f, -20.f}, 24).object().getComponent<engine::RectTransform>()->setSizeDelta(
        {200.f, 40.f});
    onClick(button(tips, "Button_WatchUnlock", "Unlock: video", {0.f, -90.f}, {220.f, 60.f}),
            [&plane] { plane.OnClickWatchBtn(); });
    tips.setActive(false);
}
}  // namespace

engine::Object& addMapLevelPlane(engine::Object& levelPanel) {
    engine::Object& root = levelPanel.createChild("MapLevelPlane");
    stretch(root);
    MapLevelPlane& plane = root.addComponent<MapLevelPlane>();

    engine::Object& left = group(root, "LeftContent", {-545.f, 20.f}, {230.f, 330.f});
    addMaps(left, plane);
    engine::Object& tile = left.createChild("RawImage_MapRecommented");
    rect(tile, {0.f, -133.f}, {64.f, 64.f});
    tile.addComponent<engine::RawImage>();
    plane._recommentedImg = tile.getComponent<engine::RawImage>();
    plane._recommentedImgBtn = &tile.addComponent<engine::Button>();
    tile.setActive(false);  // until there is a game to promote

    engine::Object& content = group(root, "MapLevelContent", {490.f, 10.f}, {300.f, 290.f});
    // Just large enough for 5 columns and 4 rows: 5 * 48 + 4 * 6 = 264 wide and 4 * 48 + 3 * 6 =
    // 210 high. The gaps number one less than the cells.
    engine::Object& grid = group(content, "MapLevelGrid", {0.f, 0.f},
                                 {kCellColumns * kCell.x + (kCellColumns - 1) * kCellSpacing, 4.f * kCell.y + 3.f * kCellSpacing});
    auto& layout = grid.addComponent<engine::GridLayoutGroup>();
    layout.setCellSize(kCell);
    layout.setSpacing({kCellSpacing, kCellSpacing});
    layout.setConstraint(engine::GridConstraint::FixedColumnCount);
    layout.setConstraintCount(kCellColumns);
    // Allowing switch-off lets the group stand with no level selected.
    grid.addComponent<engine::ToggleGroup>().setAllowSwitchOff(true);
    addLockNotice(content, plane);
    return root;
}

}  // namespace scenes
