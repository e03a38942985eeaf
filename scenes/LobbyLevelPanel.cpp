/*
 * Builds the lobby's track and level panel from two tables, one of tracks and one of tips. Track
 * buttons are filled from the track table and handed to a TracksManager, while the level cells go
 * to a levelScript along with the tip line, weather switch and bonus notice. The order of building
 * matters: the cells exist before the levelScript, and the notice comes last so that it covers the
 * rest. The cell builder also serves as a registered template.
 */
#include "scenes/LobbyLevelPanel.h"

#include <array>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/ui/GridLayoutGroup.h"
#include "frontend/lobby/MapChoosePlane.h"
#include "frontend/tracks/MapLevelToggle.h"
#include "frontend/tracks/TrackItem.h"
#include "frontend/tracks/TracksManager.h"
#include "frontend/tracks/levelScript.h"
#include "scenes/MapLevelPanel.h"
#include "scenes/WindowsWidgets.h"

namespace scenes {
namespace {
using namespace widgets;

// The name is a key as well as part of the button's object name: the track's start level is looked
// up by it. The caption is just the text shown on the button.
struct TrackData {
    const char* name;
    const char* caption;
    int unlockPrice;
};

// In table order; the start and end levels follow from it.
constexpr std::array<TrackData, TracksManager::tracksNumber> kTracks{{
    {"beach", "Beach", 0},
    {"city", "City", 2000},
    {"desert", "Desert", 4000},
    {"town", "Town", 6000},
    {"port", "Port", 8000},
    {"canyon", "Canyon", 10000},
}};

// One per real level.
const std::vector<std::string> kTips = {
    "Lean the phone to weave between the cars.",
    "Tap the fist to punch a rival off his bike.",
    "A kick knocks a rival into the traffic.",
    "Pick up the blue cans to fill your boost.",
    "A shield keeps the mines from hurting you.",
    "The slow-motion clock gives you time to aim.",
    "The jeep fires rockets: keep moving across the road.",
    "Destroy the jeep before the finish line.",
    "Guns need ammunition: collect it on the road.",
    "Gangsters shoot from the roadside: keep your speed up.",
    "A helmet brings you back after a crash.",
    "The helicopter cannot be shot down: dodge its missiles.",
    "Wreck every mission car to clear the level.",
    "Wreck the mission cars with missiles and kicks.",
    "Finish to win the extra coins of the track.",
    "The last level of the track pays the biggest bonus.",
};

// The track list moves up and down with the selected track (its offsets come with the table), so
// the buttons sit in one row that stays on screen at either end.
constexpr glm::vec2 kTrackButton{115.f, 60.f};
constexpr float kTrackSpacing = 10.f;
constexpr glm::vec2 kCell{80.f, 80.f};
constexpr float kCellSpacing = 10.f;
// Sixteen levels at eight to a row give two rows, and the grid's height is written for exactly
// two.
constexpr int kCellColumns = 8;

// The index counts from 1 within a track. The label is left empty here.
std::unique_ptr<engine::Object> levelCell(int index) {
    auto cell = engine::Object::create("Level_" + std::to_string(index));
    rect(*cell, {0.f, 0.f}, kCell);
    cell->addComponent<engine::Image>().setSprite("LevelCell");
    cell->addComponent<engine::Toggle>();
    text(*cell, MapLevelToggle::kLevelText, "", {0.f, 8.f}, 30).object().getComponent<engine::RectTransform>()->setSizeDelta(kCell);
    // Three stars under the number at x = -22, 0 and 22. They share one name, so a lookup by name
    // alone can't tell them apart.
    for (int star = 0; star < 3; ++star)
        image(*cell, MapLevelToggle::kStar, "Star", {-22.f + 22.f * static_cast<float>(star), -26.f}, {18.f, 18.f})
            .setRaycastTarget(false);
    // Added last, when the toggle, label and stars are already in place, and then given its index.
    cell->addComponent<MapLevelToggle>().MapLevelIndex(index);
    return cell;
}

TrackItem& trackButton(engine::Object& list, const TrackData& track, int position) {
    // Centres six buttons round zero: 2.5 is the middle of positions 0 to 5. With a step of 115 +
    // 10 = 125, position 0 is at -312.5 and position 5 at 312.5. Another number of tracks needs
    // another middle.
    const float x = (static_cast<float>(position) - 2.5f) * (kTrackButton.x + kTrackSpacing);
    engine::Object& o = button(list, std::string("Track_") + track.name, track.caption, {x, 0.f}, kTrackButton);
    TrackItem& item = o.addComponent<TrackItem>();
    item.trackName = track.name;
    item.unlockPrice = track.unlockPrice;
    item.startLevel = TracksManager::GetTrackStartLevel(track.name);
    // The end level is inclusive, hence the minus one: with 16 levels to a track, a start of 17
    // gives an end of 32.
    item.endLevel = item.startLevel + TracksManager::levelsPerTrack - 1;

    // A half-transparent shade over the whole button. It ignores raycasts, so a press on a locked
    // track still reaches the button.
    engine::Image& lock = image(o, "Image_Lock", "Lock", {0.f, 0.f}, kTrackButton);
    lock.setColor({0.f, 0.f, 0.f, 0.5f});
    lock.setRaycastTarget(false);
    item.locked = &lock.object();
    // The price has an object of its own round the text, so it can be shown or hidden as one. It
    // takes nearly the same strip of the button as the SELECTED caption below, so the two overlap
    // if both are on.
    engine::Object& price = o.createChild("Price");
    rect(price, {0.f, -18.f}, {kTrackButton.x, 24.f});
    engine::Text& priceText = text(price, "Text_Price", "", {0.f, 0.f}, 18);
    priceText.object().getComponent<engine::RectTransform>()->setSizeDelta({kTrackButton.x, 24.f});
    item.price = &price;
    item.priceText = &priceText;
    engine::Text& selected = text(o, "Selected", "SELECTED", {0.f, -22.f}, 14);
    selected.object().getComponent<engine::RectTransform>()->setSizeDelta({kTrackButton.x, 18.f});
    item.mapSelectImg = &selected.object();
    return item;
}

void addTrackList(engine::Object& panel) {
    // Where the list's offset is measured from.
    engine::Object& holder = group(panel, "TrackListHolder", {-60.f, -20.f}, {0.f, 0.f});
    // Six buttons and five gaps: 6 * 115 + 5 * 10 = 740. The counts are written out, so they must
    // change with the track table.
    const float width = 6.f * kTrackButton.x + 5.f * kTrackSpacing;
    // The holder stands at the same point as the level grid, so at offset zero the list would lie
    // across the cells.
    engine::Object& list = group(holder, "TrackList", {0.f, 0.f}, {width, kTrackButton.y});
    auto& manager = list.addComponent<TracksManager>();
    manager.rect = list.getComponent<engine::RectTransform>();
    // The manager's list keeps the table's order, and the same index sets the button's place in
    // the row.
    for (std::size_t i = 0; i < kTracks.size(); ++i) manager.tracks.emplace_back(&trackButton(list, kTracks[i], static_cast<int>(i)));
}

// Returns the cells in level order, so element 0 is level 1 and element 15 level 16.
std::vector<engine::Ref<MapLevelToggle>> addLevelGrid(engine::Object& panel) {
    const float width = kCellColumns * kCell.x + (kCellColumns - 1) * kCellSpacing;
    // The width is 8 * 80 + 7 * 10 = 710 and the height 2 * 80 + 10 = 170, just what the cells and
    // gaps need.
    engine::Object& grid = group(panel, "LevelGrid", {-60.f, -20.f}, {width, 2.f * kCell.y + kCellSpacing});
    auto& layout = grid.addComponent<engine::GridLayoutGroup>();
    layout.setCellSize(kCell);
    layout.setSpacing({kCellSpacing, kCellSpacing});
    layout.setConstraint(engine::GridConstraint::FixedColumnCount);
    layout.setConstraintCount(kCellColumns);
    std::vector<engine::Ref<MapLevelToggle>> cells;
    for (int i = 1; i <= TracksManager::levelsPerTrack; ++i)
        cells.emplace_back(grid.addChild(levelCell(i)).getComponent<MapLevelToggle>());
    return cells;
}

// Over the whole panel, so no other level can be chosen while it asks.
engine::Object& addNotice(engine::Object& panel, levelScript& levels) {
    engine::Object& cover = screenPanel(panel, "IndicationBox", {0.f, 0.f, 0.f, 0.5f});
    // Qualified because the parameter named panel hides the helper function of that name.
    engine::Object& box = widgets::panel(cover, "Notice", {0.f, 0.f}, {700.f, 300.f}, {0.1f, 0.1f, 0.2f, 0.95f});
    engine::Text& notice = text(box, "Text_Indication", "", {0.f, 50.f}, 26);
    notice.object().getComponent<engine::RectTransform>()->setSizeDelta({660.f, 90.f});
    // Both buttons call the levelScript through a reference, so it must live as long as the notice
    // does. Here both hang under the same panel.
    onClick(button(box, "Button_IndicationOk", "PLAY", {-130.f, -90.f}), [&levels] { levels.PlayClicked(); });
    onClick(button(box, "Button_IndicationClose", "Close", {130.f, -90.f}), [&levels] { levels.CloseIndicationBox(); });
    levels.indicationBoxTxt = &notice;
    // Starts hidden; while active, the cover would take the presses meant for the cells.
    cover.setActive(false);
    return cover;
}
}  // namespace

engine::Object& addLevelPanel(engine::Object& parent) {
    engine::Object& panel = screenPanel(parent, "MapLevelScr", {0.f, 0.f, 0.f, 0.35f});
    onClick(button(panel, "Button_MapBack", "Back", {-600.f, 200.f}, {100.f, 60.f}), [] {
        // The plane is looked up at the press, not at build time; if there is none, the button
        // does nothing.
        if (MapChoosePlane::Instance) MapChoosePlane::Instance->OnClickBackInMapChoosePlane();
    });
    addTrackList(panel);
    std::vector<engine::Ref<MapLevelToggle>> cells = addLevelGrid(panel);
    engine::Text& tip = text(panel, "Text_LevelTip", "", {-60.f, -170.f}, 22);
    tip.object().getComponent<engine::RectTransform>()->setSizeDelta({900.f, 40.f});
    engine::Toggle& weather = toggle(panel, "Toggle_RandomWeather", "Random weather", {-60.f, 130.f});

    // After the grid, so its cells are made before it first refreshes them.
    engine::Object& selection = group(panel, "LevelSelect", {0.f, 0.f}, {0.f, 0.f});
    levelScript& levels = selection.addComponent<levelScript>();
    levels.levelObjs = kTips;
    levels.levelObjText = &tip;
    levels.weatherToggle = &weather;
    // Hands the whole list over; the local one must not be used after this.
    levels.levelItems = std::move(cells);
    // Under the bonus notice, which covers the whole panel.
    addMapLevelPlane(panel);
    // Added last so that it lies above everything else in the panel.
    levels.indicationBox = &addNotice(panel, levels);
    return panel;
}

// The template is built as level 1, so a cell made from it for another level must be given its own
// index.
void registerLevelCellTemplate() {
    engine::Resources::registerTemplate("UIInterface/Toggle_Map", [] { return levelCell(1); });
}

}  // namespace scenes
