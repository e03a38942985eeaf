#pragma once
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "framework/windows/UIBaseWindow.h"

namespace engine {
class Button;
class GridLayoutGroup;
class Image;
class Object;
class Text;
}  // namespace engine
class AdHighlyRecommented;

// The base window of the lobby: top bar, bottom bar, main menu, garage showcase and the track and
// level panel hang under it, and it switches between them (home, shop, level panel, leaderboard).
// It is never stacked itself; the windows it opens go on the window stack over it. It hands the
// chosen level over to the ride.
class MapChoosePlane : public UIBaseWindow {
public:
    // Set when created, cleared when destroyed.
    static inline engine::Ref<MapChoosePlane> Instance;

    engine::Ref<engine::Button> _backBtn;
    engine::Ref<engine::Button> _mapBtn;
    engine::Ref<engine::Button> _playBtn;
    engine::Ref<engine::Button> _shopBtn;
    engine::Ref<engine::Button> _rankBtn;
    engine::Ref<engine::Button> _settingBtn;
    engine::Ref<engine::Button> _freeCoinBtn;
    // The descendant "ButtonRate", found when the window is created.
    engine::Ref<engine::Button> _rateBtn;
    engine::Ref<engine::Button> _lobbyBtn;
    engine::Ref<engine::GridLayoutGroup> bottomGrid;
    engine::Ref<engine::Object> _topPlane;
    engine::Ref<engine::Object> _bottomPlane;
    engine::Ref<engine::Image> _selfHeadImg;
    engine::Ref<engine::Text> _selfNameTxt;
    engine::Ref<engine::Button> _selfInfoBtn;
    bool isInitWidth = false;
    // The promoted-game pop-up; may be absent.
    engine::Ref<AdHighlyRecommented> adHighlyRecommentedPlane;
    engine::Ref<engine::Object> _mainMenuGO;
    engine::Ref<engine::Object> _mapLevelScr;
    engine::Ref<engine::Object> _garageGO;
    engine::Ref<engine::Object> _rateBtnGO;
    int _currentMapIndex = 1;

    engine::Object* MapLevelScr() const { return nullptr; }

    void OnWindowEnter() override;
    virtual void RegisterEvent();
    virtual void UnRegisterEvent();

    void OnClickPlayGameBtn();
    void OnClickMapBtn();
    void OnClickShopBtn();
    void OnClickRankBtn();
    void OnClickLobbyBtn();
    void OnClickSettingBtn();
    void onClickRateBtn();
    void OnClickSelfInfoBtn();

    void ShowMapChoosePlane();
    void HideMapChoosePlane();
    void ShowMainMenu();
    void HideMainMenu();
    void ShowBottomPanel();
    void HideBottomPanel();
    void ShowTopPanel();
    void HideTopPanel();
    void ShowRateBtn();
    void HideRateBtn();
    void HideGarage();
    void ChangeBlurryImgState(bool) {}
    void ShowGarage(bool showBike);

    void OnClickBcakBtn();
    void OnClickBackInMapChoosePlane();
    void OnClickFreeCoins();
    void OnClickWatchVideoBtn();
    void OpenRatingPanel();
    void ClickSalesBtn();
    void OnClickSpecialOfferBtn();
    // Records the map and, unless it is empty, loads the scene of that name behind the loading window.
    void OnClickPlayGameBtn(const std::string& mapName);
    // The hand-off to a ride, once a level is chosen and unlocked.
    void DoStartGame();
    void OnChooseMapEvent(std::string mapName, int mapIndex, bool isLocked);
    void PlayMusic();
    void InitSelfInfo();
    // The stored avatar; a random one, stored, when none is.
    int GetHeadIconIndex(bool isUpdateNum);
    void ShowHighRecommentedOnEnable();

private:
    void onCreate() override;
    void onStart() override;
    void onEnable() override;
    void onFrame() override;
    void onDisable() override;
    void onDestroy() override;

    engine::Routine DelayTimeCallback(float time, std::function<void()> callBack);
    void popUpSequence();
    void showAfterSettlement();
    void setSettingInteractable(bool interactable);
    // Only the given viewpoint of the lobby camera.
    void cameraTo(bool& viewpoint);
    void startLoading(const std::string& sceneName);
    void ChangeHeadIconIndex(int index);
    std::string GetSelfDisPlayName() const;
};
