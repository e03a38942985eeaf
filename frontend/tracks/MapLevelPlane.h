#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "services/promotion/PromotionTypes.h"

namespace engine {
class Button;
class Image;
class Object;
class RawImage;
class RectTransform;
class Text;
}  // namespace engine
class MapChooseBtn;
class MapLevelToggle;

// The map-and-level panel of maps of twenty levels: a column of map buttons, a grid of twenty
// level cells made from the level cell template, the lock notice of a map that needs more cleared
// levels with its unlock by a rewarded video, and a tile that promotes another game.
class MapLevelPlane : public engine::Component {
public:
    // Set when created; cleared when destroyed only if it is still this one.
    static inline engine::Ref<MapLevelPlane> instance;

    int _eachMapLevel = 20;
    // The map buttons in map order (scene data).
    std::vector<engine::Ref<MapChooseBtn>> _mapList;
    engine::Ref<engine::Object> _lockTipsPlane;
    engine::Ref<engine::Image> _silderFillAmount;
    engine::Ref<engine::Text> _starTxtFillAmountNum;
    std::vector<engine::Ref<MapLevelToggle>> _mapLevelList;
    const engine::Object* _levelTogglePrefab = nullptr;
    engine::Ref<engine::RectTransform> _mapLevelGrid;
    engine::Ref<engine::RectTransform> _mapButtonGrid;
    engine::Ref<engine::RectTransform> _mapContent;
    engine::Ref<engine::RectTransform> _leftContent;
    float middleLevelToRightPixelUnit = -35.f;
    float screenWidth = 1334.f;
    float _initScreenWidth = 1334.f;
    std::string _oldChooseMapName = "null";
    std::string _buyMapName;
    // Set by the weapon-trial offer's video.
    bool isHasReward = false;
    engine::Ref<engine::RawImage> _recommentedImg;
    engine::Ref<engine::Button> _recommentedImgBtn;
    bool _isChangedWidth = false;
    HighlyPromotionGameInfo adhrm;

    static constexpr float kMapButtonPitch = 190.f;
    static constexpr float kMapGridTop = -30.f;
    static constexpr float kLevelGridScroll = 494.f;
    // Past this level the grid scrolls to its second page.
    static constexpr int kLevelsShown = 20;

    // Shows a map's levels and, for a locked map, how far its earlier maps have come.
    void OnChooseMap(std::string mapName, int mapBgiLevel, bool isLocked);
    void OnClickWatchBtn();
    void UnlockMap();
    void SetMapGridPosition(int mapIndex);
    void DealMiddleContent();
    void ShowLeftContentPromotion();
    void ShowAdHighlyRecommented();
    int GetShowIndex(const std::vector<HighlyPromotionGameInfo>& list) const;
    void UpdateRecommentedMessage(const HighlyPromotionGameInfo& record);
    void OnClickOpenBtn();

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    void makeCells();
    // The chosen map, told once it changes.
    void announceMap();
    engine::Routine after(float seconds, void (MapLevelPlane::*then)());
};
