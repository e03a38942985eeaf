/*
 * Runs the map and level panel: it builds the level cells at creation, announces the chosen map
 * shortly after each enable, and reacts when a map is chosen. Choosing a map writes it to the
 * archive and to GameConst, scrolls the level grid and, for a locked map, fills in the unlock
 * progress. The rewarded video path reads the map back from GameConst, so it unlocks whichever map
 * was current at the click. The promotion tile is separate: enabling the panel or the arrival of
 * promotion data starts a short delay, after which a game is picked and its icon shown.
 */
#include "frontend/tracks/MapLevelPlane.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Statics.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "framework/audio/ResourceManager.h"
#include "framework/events/EventStringEnum.h"
#include "framework/loading/LoadingGame.h"
#include "framework/save/ArchiveData.h"
#include "framework/startup/GameConfig.h"
#include "framework/startup/GameConst.h"
#include "framework/startup/LoadingOnces.h"
#include "framework/util/GameUtility.h"
#include "framework/widgets/EventTriggerListener.h"
#include "frontend/tracks/MapChooseBtn.h"
#include "frontend/tracks/MapLevelToggle.h"
#include "platform/Callback.h"
#include "services/ads/AdSourcesManager.h"
#include "services/promotion/MoreGamesControllerFull.h"
#include "services/promotion/PromotionGameManager.h"

namespace {
const engine::StaticReset resetMapLevelPlane{[] { MapLevelPlane::instance.reset(); }};

template <class T>
T* child(const engine::Object& root, const char* name) {
    return GameUtility::FindDeepChild<T>(root, name);
}
}  // namespace

void MapLevelPlane::onCreate() {
    instance = this;
    // Replaces the default of 20 and must come before makeCells, which makes this many cells.
    _eachMapLevel = GameConfig::eachMapLevelCount;
    if (engine::Transform* tips = GameUtility::FindDeepChild(object(), "LevelLockedTips")) _lockTipsPlane = &tips->object();
    _silderFillAmount = child<engine::Image>(object(), "Image_SilderFillAmount");
    _starTxtFillAmountNum = child<engine::Text>(object(), "Text_FillAmount");
    _mapLevelGrid = child<engine::RectTransform>(object(), "MapLevelGrid");
    _mapButtonGrid = child<engine::RectTransform>(object(), "MapGrid");
    _mapContent = child<engine::RectTransform>(object(), "MapLevelContent");
    _leftContent = child<engine::RectTransform>(object(), "LeftContent");
    EventTriggerListener::OnClickAddListener(_recommentedImgBtn.get(), [this] { OnClickOpenBtn(); });
    _levelTogglePrefab = ResourceManager::GetInstance().GetMapLevelToggle();
    // Comes last because it needs the grid and the template found above.
    makeCells();
}

void MapLevelPlane::makeCells() {
    // Without a template or a grid the panel has no cells, and `_mapLevelList` stays empty.
    if (!_levelTogglePrefab || !_mapLevelGrid) return;
    engine::Object& grid = _mapLevelGrid->object();
    auto* group = grid.getComponent<engine::ToggleGroup>();
    for (int i = 1; i <= _eachMapLevel; ++i) {
        engine::Object& cell = engine::instantiate(*_levelTogglePrefab, &grid.transform());
        cell.setName("MapLevel_" + std::to_string(i));
        cell.setActive(true);
        engine::Transform& t = cell.transform();
        // Keeps the template's x and y, but puts the cell flat on the grid's plane at full scale.
        t.setLocalPosition({t.localPosition().x, t.localPosition().y, 0.f});
        t.setLocalScale(glm::vec3(1.f));
        auto* level = cell.getComponent<MapLevelToggle>();
        // A cell without a MapLevelToggle stays in the grid but is not listed, so OnChooseMap does
        // not count it.
        if (!level) continue;
        _mapLevelList.emplace_back(level);
        level->MapLevelIndex(i);
        if (auto* toggle = cell.getComponent<engine::Toggle>(); toggle && group) toggle->setGroup(group);
    }
}

void MapLevelPlane::onEnable() {
    EventStringEnum::OnHighlyRecommentedDataDownload.add(*this, &MapLevelPlane::ShowLeftContentPromotion);
    // The announcement waits 0.02 seconds instead of being raised from within onEnable.
    startRoutine(after(0.02f, &MapLevelPlane::announceMap));
    ShowLeftContentPromotion();
}

void MapLevelPlane::onDisable() {
    EventStringEnum::OnHighlyRecommentedDataDownload.remove(*this, &MapLevelPlane::ShowLeftContentPromotion);
}

void MapLevelPlane::onDestroy() { engine::clearIfSelf(instance, this); }

// Waits the given time, then calls the given method on this panel; both delayed steps of the panel
// go through it.
engine::Routine MapLevelPlane::after(float seconds, void (MapLevelPlane::*then)()) {
    co_await wait(seconds);
    (this->*then)();
}

// Raises OnSelectedMapChanged when the archive's choice differs from the one last announced.
// `_oldChooseMapName` starts as "null", so a first run with an empty choice still counts as a
// change and announces the first map of the list.
void MapLevelPlane::announceMap() {
    DealMiddleContent();
    const std::string chosen = ArchiveData::GetInstance().GetChooseMapName();
    if (chosen == _oldChooseMapName) return;
    _oldChooseMapName = chosen;
    if (chosen.empty()) {
        if (!_mapList.empty() && _mapList.front()) EventStringEnum::OnSelectedMapChanged.raise(_mapList.front()->Mapname());
        return;
    }
    for (std::size_t i = 0; i < _mapList.size(); ++i) {
        // The loop does not stop at a match, so a name listed twice is announced twice and the
        // grid ends at the later button.
        if (!_mapList[i] || _mapList[i]->Mapname() != chosen) continue;
        EventStringEnum::OnSelectedMapChanged.raise(chosen);
        SetMapGridPosition(static_cast<int>(i));
    }
}

// Spreads the spare width of a screen wider than the initial one, once per panel. With screen
// 1624, left 300, map 900 and unit 35, the margin is (1624 - 300 - 900 - 35) / 2 = 194.5; the left
// part is given 494.5, its own width plus the margin, and the map part moves to x = -229.5.
void MapLevelPlane::DealMiddleContent() {
    if (_isChangedWidth || screenWidth <= _initScreenWidth || !_leftContent || !_mapContent) return;
    _isChangedWidth = true;
    const float left = _leftContent->width();
    const float map = _mapContent->width();
    const float unit = std::abs(middleLevelToRightPixelUnit);
    const float margin = (screenWidth - left - map - unit) / 2.f;
    _leftContent->setSizeDelta({screenWidth - map - margin - unit, _leftContent->sizeDelta().y});
    _mapContent->setAnchoredPosition({middleLevelToRightPixelUnit - margin, 0.f});
}

// Each step down the list raises the column by one button pitch: index 0 gives y = -30, index 3
// gives 3 * 190 - 30 = 540.
void MapLevelPlane::SetMapGridPosition(int mapIndex) {
    if (_mapButtonGrid)
        _mapButtonGrid->setAnchoredPosition({0.f, static_cast<float>(mapIndex) * kMapButtonPitch + kMapGridTop});
}

void MapLevelPlane::OnChooseMap(std::string mapName, int mapBgiLevel, bool isLocked) {
    if (_lockTipsPlane) _lockTipsPlane->setActive(false);
    ArchiveData& archive = ArchiveData::GetInstance();
    archive.SetChooseMapName(mapName);
    GameConst::GetInstance().currentMapName = mapName;
    const int stored = archive.GetMapLevel(mapName);
    // One more than the number of cells stands for a map whose levels are all passed; with twenty
    // cells a stored level of 25 is cut to 21.
    const int past = static_cast<int>(_mapLevelList.size()) + 1;
    int shown = std::min(past, stored);
    // A pending move to the next level takes the place of the stored level. The flag is cleared as
    // it is read, so it affects one choice of map only.
    if (LoadingOnces* root = LoadingOnces::Instance.get(); root && root->isToNextLevel) {
        root->isToNextLevel = false;
        shown = std::min(past, root->currentLevel + 1);
    }
    // With twenty cells only the value 21 exceeds kLevelsShown, so the grid scrolls once level 20
    // is passed.
    if (_mapLevelGrid) _mapLevelGrid->setAnchoredPosition({0.f, shown > kLevelsShown ? kLevelGridScroll : 0.f});
    if (!isLocked) return;
    if (_lockTipsPlane) _lockTipsPlane->setActive(true);
    const int cleared = GameConst::GetInstance().DownMapIndexUnlockLevelNum(mapBgiLevel);
    // The requirement is half of all levels in the earlier maps. For `mapBgiLevel` 3 with twenty
    // levels a map it is 20 * 2 / 2 = 20, so 15 cleared levels fill 0.75 of the bar and read
    // "15/20". For `mapBgiLevel` 1 the divisor is 0, and the bar is set empty instead of dividing.
    const double divisor = static_cast<double>(_eachMapLevel) * (mapBgiLevel - 1) * 0.5;
    if (_silderFillAmount) _silderFillAmount->setFillAmount(divisor != 0.0 ? static_cast<float>(cleared / divisor) : 0.f);
    // Widened before multiplying, so that a large level index cannot overflow int.
    const long long needed = (static_cast<long long>(mapBgiLevel) - 1) * _eachMapLevel / 2;
    if (_starTxtFillAmountNum) _starTxtFillAmountNum->setText(std::to_string(cleared) + "/" + std::to_string(needed));
}

void MapLevelPlane::OnClickWatchBtn() {
    // Remembered before the video starts, because currentMapName may change before the result
    // arrives.
    _buyMapName = GameConst::GetInstance().currentMapName;
    if (!AdSourcesManager::instance) return;
    AdSourcesManager::instance->ShowRewardVedio(
        platform::whileAlive(engine::Ref<MapLevelPlane>(this), [](MapLevelPlane& plane, bool completed) {
            if (completed) plane.UnlockMap();
        }));
}

void MapLevelPlane::UnlockMap() {
    // Written before the event is raised, so that listeners reading the archive already find the
    // new value.
    ArchiveData::GetInstance().SetIsUnLockedNum(_buyMapName, 1);
    EventStringEnum::OnUnlockMapByMoney.raise();
}

// Serves both as the handler of the download event and as a direct call from onEnable; each call
// starts its own delay of 0.1 seconds.
void MapLevelPlane::ShowLeftContentPromotion() {
    startRoutine(after(0.1f, &MapLevelPlane::ShowAdHighlyRecommented));
}

void MapLevelPlane::ShowAdHighlyRecommented() {
    const PromotionGameManager* manager = PromotionGameManager::instance.get();
    // PickShown's result indexes the list below, so an empty list has to leave here; the tile then
    // stays as it was.
    if (!manager || manager->HighlyPromotionGameInfoList().empty()) return;
    const std::vector<HighlyPromotionGameInfo>& list = manager->HighlyPromotionGameInfoList();
    if (_recommentedImg) _recommentedImg->object().setActive(true);
    // `adhrm` holds its own copy of the record, so it does not depend on the manager's list
    // staying unchanged.
    adhrm = list[LoadingGame::PickShown(list)];
    UpdateRecommentedMessage(adhrm);
}

int MapLevelPlane::GetShowIndex(const std::vector<HighlyPromotionGameInfo>& list) const {
    return LoadingGame::GetShowIndex(list);
}

void MapLevelPlane::UpdateRecommentedMessage(const HighlyPromotionGameInfo& record) {
    // A record without an icon name leaves the previous texture in place.
    if (_recommentedImg && !record.highlyGameIconTexture.name.empty())
        _recommentedImg->setTexture(record.highlyGameIconTexture.name);
}

void MapLevelPlane::OnClickOpenBtn() {
    // The click counts only while the tile is really visible, with its parents active too.
    if (_recommentedImg && _recommentedImg->object().activeInHierarchy() && MoreGamesControllerFull::Instance)
        MoreGamesControllerFull::Instance->Show();
}
