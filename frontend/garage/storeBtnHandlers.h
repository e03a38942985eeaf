#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Color.h"

namespace engine {
class Image;
class Object;
class Text;
}  // namespace engine
class weaponHandler;

// The garage's store tabs: one a kind of item (1 bikes, 2 riders, 3 paints, 4 shirts, 5 melee
// weapons, 6 guns, 7 sales) and 0, the closed state. A tab shows its item list and stat bars and its
// showcase objects, marks its side button, moves the garage camera and resets the video counter. It
// also holds the outfit shown on the models and passes it to the dressers.
class storeBtnHandlers : public engine::Component {
public:
    // Set when created; cleared when destroyed only if it is still this one.
    static engine::Ref<storeBtnHandlers> Instance;

    engine::Ref<weaponHandler> weaponhandler;
    engine::Ref<engine::Object> batPanel, pistolPanel, bikePanel, shirtPanel, heavybikeColorPanel,
        harleybikeColorPanel, bikeSelectPanel, riderPanel, salesPanel;
    // The shirt and the paint texture last passed to the dressers.
    std::string bikerTexture, bikeTexture;
    engine::Ref<engine::Object> batSpecs, weaponSpecs, bikeSpecs, riderSpecs, skinSpecs;
    int characteristicNumber = 1;
    // The outfit on the showcase models.
    std::string currentShirt, currentBikeColor;
    int currentBat = 0, currentPistol = 0;
    // The side tab buttons, their backgrounds and labels, by button index.
    std::vector<engine::Ref<engine::Object>> sideBtns;
    std::vector<engine::Ref<engine::Image>> selectionImages;
    std::vector<engine::Ref<engine::Text>> selectionText;
    std::string selectedTex, unselectedTex;
    engine::Color selectedTextColor, unselectedTextColor, selectedImageColor, unselectedImageColor;
    // The showcase objects of each tab.
    std::vector<engine::Ref<engine::Object>> bikesModel, coldWeaponModel, thermalWeaponModel, ridersModel, salesModel;

    void SwitchCharacteristic();
    void ResetCharacteristic();
    void JumpToCharacteristic(int dst);
    void NextPlayerCharacteristic();
    void PreviousPlayerCharacteristic();
    void OnClickBikeBtn() { JumpToCharacteristic(1); }
    void OnClickRiderBtn() { JumpToCharacteristic(2); }
    void OnClickBikePaintBtn() { JumpToCharacteristic(3); }
    void OnClickRiderShirtBtn() { JumpToCharacteristic(4); }
    void OnClickColdWeaponBtn() { JumpToCharacteristic(5); }
    void OnClickThermalWeaponBtn() { JumpToCharacteristic(6); }
    void OnClickSalesBtn() { JumpToCharacteristic(7); }
    // Back to the lobby, or on to the track and level panel.
    void OnClickExitBtn();
    void OnClickPlayBtn();
    void dressCode();
    void SelectBtn(int index);
    void SwitchToShopCamera();
    void SwitchToColdWeaponCamera();
    void SwitchToThermalWeaponCamera();
    void Move_Camera();
    void nextBike();
    // The single-list layout's switching.
    void shirtClicked();
    void bikeClicked();
    void changeStoreOptionsFtn(int counter);
    void home() {}
    void previousBike() {}
    void nextBtnFtn() {}
    void backBtn() {}
    void cashBundleFtn() {}
    void cashCloseFtn() {}
    void ShowTopCenterBanner() {}
    void HideTopCenterBanner() {}

    // How far a marked side button stands out, and how fast it gets there.
    static constexpr float kMarkedX = 75.f;
    static constexpr float kMarkSeconds = 0.15f;

private:
    void onCreate() override;
    void onStart() override;
    void onDestroy() override;

    void showOnly(std::initializer_list<const engine::Ref<engine::Object>*> shown, bool keepPaintLists);
    void showModels(const std::vector<engine::Ref<engine::Object>>& models);
    void resetCounter();
};
