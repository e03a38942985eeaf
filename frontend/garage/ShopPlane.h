#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/windows/UIBaseWindow.h"
#include "frontend/garage/WeaponItem.h"

// The bike catalogue window of the lobby: which bike and rider the showcase shows, the owned bike
// shown becoming the player's bike, bikes bought with coins, the garage camera's weapon viewpoints
// aimed at the shown bike and the video counter pointed at a bike that is not owned.
class ShopPlane : public UIBaseWindow {
public:
    // Set when created; never cleared (it reads as absent once its window is gone).
    static engine::Ref<ShopPlane> Instance;
    // The catalogue index (0-based) of the bike the showcase shows, and its rider (0 tall, 1 fat).
    static int currentIndex;
    static int currentRider;

    std::shared_ptr<WeaponItem> _currentItem;
    // The manager's catalogue, taken when the window starts.
    std::vector<std::shared_ptr<WeaponItem>> _weaponItemsList;

    void UpdateItemDisplay();
    void SelectBikeIfOwned();
    void SetCurrBike(int index);
    void SetCurrRider(int rider);
    void OnPrevClicked();
    void OnNextClicked();
    void Show3DModel(int id, int rider);
    static int GetCurrBike() { return currentIndex; }
    // Buys the shown bike with coins (the item panel's coin button).
    void OnClickBuyGunBtn();
    void ShowNotEnoughMoney();
    void ShowTips(const std::string& content);
    // Outside a ride, selects the shown bike when it is an owned vehicle.
    void OnClickTryWeapon();
    void OnAccumulateRewardedVideoUnlock(const std::string& product);
    void OnClickBackBtn();
    void ChangeWeaponOwenedInGame() {}
    void UpdateWeponDes() {}

private:
    void onCreate() override;
    void onStart() override;
    void onEnable() override;
    void onDisable() override;

    engine::Routine DelayTimeCallback(float time, std::function<void()> callBack);
    // "FirstWeapon" - 1, or 0 when that is no bike of the catalogue.
    int selectedIndex() const;
};
