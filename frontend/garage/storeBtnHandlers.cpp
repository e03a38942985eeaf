/*
 * Runs the garage's pages: a caller sets characteristicNumber, and SwitchCharacteristic then shows
 * that page's panels and models, marks its side button and chooses the camera viewpoint. Jumping
 * or stepping between pages also resets the video counter. A second group of click handlers
 * switches panels directly and leaves the page number alone. The previewed outfit takes its own
 * path, from the current choices through dressCode to whichever dressers exist.
 */
#include "frontend/garage/storeBtnHandlers.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Statics.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/save/ArchiveData.h"
#include "frontend/garage/dressers/ClassicBikeEquipmentController.h"
#include "frontend/garage/dressers/ClassicBikeTallRiderEquipmentController.h"
#include "frontend/garage/ShopCameraRotate.h"
#include "frontend/garage/dressers/SuperBikeEquipmentController.h"
#include "frontend/garage/dressers/SuperBikeFatRiderEquipmentController.h"
#include "frontend/garage/cameraMove.h"
#include "frontend/garage/weaponHandler.h"
#include "frontend/lobby/MapChoosePlane.h"
#include "services/ads/RewardedVideoCounter.h"

engine::Ref<storeBtnHandlers> storeBtnHandlers::Instance;

namespace {
const engine::StaticReset resetStoreBtnHandlers{[] { storeBtnHandlers::Instance.reset(); }};

void setActive(const engine::Ref<engine::Object>& o, bool active) {
    if (o) o->setActive(active);
}

// Only this viewpoint of the garage camera.
void cameraTo(bool& viewpoint) {
    // The flags are static and shared with the camera, so the old viewpoint has to be cleared
    // before a new one is set.
    ShopCameraRotate::rotateToShopCamera = false;
    ShopCameraRotate::rotateToLobbyCamera = false;
    ShopCameraRotate::rotateToColdWeaponCamera = false;
    ShopCameraRotate::rotateToThermalWeaponCamera = false;
    ShopCameraRotate::rotateToMapCamera = false;
    // The parameter refers to one of the flags cleared above, so it must be set last or it would
    // be wiped again.
    viewpoint = true;
}

int selectedBike() { return ArchiveData::GetInstance().GetFirstWeaponIndex(); }
}  // namespace

void storeBtnHandlers::onCreate() { Instance = this; }

void storeBtnHandlers::onStart() { SwitchCharacteristic(); }

void storeBtnHandlers::onDestroy() { engine::clearIfSelf(Instance, this); }

// Panels are matched by the address of the member, not by the object it refers to, so callers must
// pass addresses of this object's own fields. A panel missing from the array below is neither
// shown nor hidden by a page change; bikePanel is one of those.
void storeBtnHandlers::showOnly(std::initializer_list<const engine::Ref<engine::Object>*> shown, bool keepPaintLists) {
    const engine::Ref<engine::Object>* all[] = {&batPanel,    &pistolPanel, &shirtPanel,  &heavybikeColorPanel,
                                                &harleybikeColorPanel, &bikeSelectPanel, &riderPanel, &salesPanel,
                                                &batSpecs,    &weaponSpecs, &bikeSpecs,   &riderSpecs, &skinSpecs};
    for (const engine::Ref<engine::Object>* panel : all) {
        const bool isPaintList = panel == &heavybikeColorPanel || panel == &harleybikeColorPanel;
        // Skipping leaves both paint lists exactly as they were, shown or hidden.
        if (keepPaintLists && isPaintList) continue;
        setActive(*panel, std::find(shown.begin(), shown.end(), panel) != shown.end());
    }
}

void storeBtnHandlers::showModels(const std::vector<engine::Ref<engine::Object>>& models) {
    // Everything is hidden before anything is shown, so the list passed in may be one of these
    // groups, and a model that belongs to two groups still ends up visible.
    for (const auto* group : {&bikesModel, &coldWeaponModel, &thermalWeaponModel, &ridersModel, &salesModel})
        for (const auto& model : *group) setActive(model, false);
    for (const auto& model : models) setActive(model, true);
}

void storeBtnHandlers::SwitchCharacteristic() {
    // Runs before the page is chosen, so an offer from the page being left is hidden whatever the
    // new number is.
    if (weaponhandler) weaponhandler->HideBuyItem();
    // Passing this empty list to showModels hides every model group.
    static const std::vector<engine::Ref<engine::Object>> none;
    // On pages 1 to 7 the side button's index is the page number minus one: page 5 marks button 4.
    // Page 0 leaves the marks as they are.
    switch (characteristicNumber) {
        case 0:
            showOnly({&shirtPanel}, false);
            showModels(none);
            SwitchToShopCamera();
            if (weaponhandler) weaponhandler->InitWeaponHandler();
            break;
        case 1:
            showOnly({&bikeSpecs, &bikeSelectPanel}, false);
            showModels(bikesModel);
            SelectBtn(0);
            SwitchToShopCamera();
            break;
        case 2:
            showOnly({&riderSpecs, &riderPanel}, false);
            showModels(ridersModel);
            SelectBtn(1);
            SwitchToShopCamera();
            break;
        case 3: {
            // The paint list of the selected bike; another bike id leaves both lists as they are.
            const int bike = selectedBike();
            if (bike == 1) showOnly({&heavybikeColorPanel}, false);
            else if (bike == 2) showOnly({&harleybikeColorPanel}, false);
            else showOnly({}, true);
            showModels(none);
            SelectBtn(2);
            SwitchToShopCamera();
            break;
        }
        case 4:
            showOnly({&shirtPanel, &skinSpecs}, false);
            showModels(none);
            SelectBtn(3);
            SwitchToShopCamera();
            break;
        case 5:
            showOnly({&batPanel, &batSpecs}, false);
            showModels(coldWeaponModel);
            SelectBtn(4);
            SwitchToColdWeaponCamera();
            break;
        case 6:
            showOnly({&pistolPanel, &weaponSpecs}, false);
            showModels(thermalWeaponModel);
            SelectBtn(5);
            SwitchToThermalWeaponCamera();
            break;
        case 7:
            showOnly({&salesPanel}, false);
            showModels(salesModel);
            SelectBtn(6);
            SwitchToShopCamera();
            break;
        default: break;  // past the arrows' ends nothing changes
    }
}

void storeBtnHandlers::resetCounter() {
    if (RewardedVideoCounter::Instance) RewardedVideoCounter::Instance->ResetCounter();
}

void storeBtnHandlers::ResetCharacteristic() {
    // Leaves the video counter alone, unlike the jump and step methods. ShopPlane calls this right
    // after UpdateItemDisplay, which may just have pointed the counter at a bike that is not
    // owned, and a reset here would undo that.
    characteristicNumber = 1;
    SwitchCharacteristic();
}

void storeBtnHandlers::JumpToCharacteristic(int dst) {
    characteristicNumber = dst;
    SwitchCharacteristic();
    // Progress counted for an item on the page being left must not carry over to the new page.
    resetCounter();
}

void storeBtnHandlers::NextPlayerCharacteristic() {
    ++characteristicNumber;
    SwitchCharacteristic();
    resetCounter();
}

void storeBtnHandlers::PreviousPlayerCharacteristic() {
    --characteristicNumber;
    SwitchCharacteristic();
    resetCounter();
}

void storeBtnHandlers::OnClickExitBtn() {
    // Page 0 selects the shop viewpoint, so it is applied before the lobby is called; afterwards
    // it would override a viewpoint chosen there.
    characteristicNumber = 0;
    SwitchCharacteristic();
    if (MapChoosePlane* lobby = MapChoosePlane::Instance.get()) {
        lobby->ShowBottomPanel();
        lobby->OnClickLobbyBtn();
    }
}

void storeBtnHandlers::OnClickPlayBtn() {
    // As on exit, the page is reset first and the lobby has the last word.
    characteristicNumber = 0;
    SwitchCharacteristic();
    if (MapChoosePlane* lobby = MapChoosePlane::Instance.get()) {
        lobby->ShowBottomPanel();
        lobby->OnClickPlayGameBtn();
    }
}

void storeBtnHandlers::dressCode() {
    bikerTexture = currentShirt;
    // A generic lambda, because each dresser class has its own reference type. Dressers that do
    // not exist are skipped.
    auto dress = [this](auto& dresser, const char* prefix) {
        if (!dresser) return;
        // A paint passed to a dresser must already carry its prefix, so "red" becomes "heavyred"
        // for one family and "harleyred" for the other. The field keeps the name built for the
        // last dresser present.
        bikeTexture = prefix + currentBikeColor;
        dresser->dressCode(bikeTexture, bikerTexture, currentBat, currentPistol);
    };
    dress(SuperBikeEquipmentController::Instance, "heavy");
    dress(SuperBikeFatRiderEquipmentController::Instance, "heavy");
    dress(ClassicBikeEquipmentController::Instance, "harley");
    dress(ClassicBikeTallRiderEquipmentController::Instance, "harley");
}

// The images set the number of rows; buttons and texts may be fewer, so each is checked against
// its own list. Unmarked buttons slide back to 0, and an index that matches no row unmarks them
// all.
void storeBtnHandlers::SelectBtn(int index) {
    for (std::size_t i = 0; i < selectionImages.size(); ++i) {
        const bool marked = static_cast<int>(i) == index;
        if (i < sideBtns.size() && sideBtns[i])
            engine::Tween::localMoveX(sideBtns[i]->transform(), marked ? kMarkedX : 0.f, kMarkSeconds);
        if (const auto& image = selectionImages[i]) {
            image->setSprite(marked ? selectedTex : unselectedTex);
            image->setColor(marked ? selectedImageColor : unselectedImageColor);
        }
        if (i < selectionText.size() && selectionText[i])
            selectionText[i]->setColor(marked ? selectedTextColor : unselectedTextColor);
    }
}

void storeBtnHandlers::SwitchToShopCamera() { cameraTo(ShopCameraRotate::rotateToShopCamera); }
void storeBtnHandlers::SwitchToColdWeaponCamera() { cameraTo(ShopCameraRotate::rotateToColdWeaponCamera); }
void storeBtnHandlers::SwitchToThermalWeaponCamera() { cameraTo(ShopCameraRotate::rotateToThermalWeaponCamera); }

void storeBtnHandlers::Move_Camera() {
    // Index 1 is the second stand; cameraSwitchFtn ignores the call when there are fewer than two
    // stands or targets.
    if (cameraMove::instance) cameraMove::instance->cameraSwitchFtn(1);
}

void storeBtnHandlers::nextBike() {
    dressCode();
    if (weaponhandler) weaponhandler->resettingBars();
}

void storeBtnHandlers::shirtClicked() {
    // The price display is reset before the panels change. Both paint lists are hidden below,
    // since shirts and paints share bikePanel.
    if (weaponhandler) weaponhandler->resetDressPanlePrice();
    setActive(bikePanel, true);
    setActive(shirtPanel, true);
    setActive(batPanel, false);
    setActive(pistolPanel, false);
    setActive(heavybikeColorPanel, false);
    setActive(harleybikeColorPanel, false);
}

void storeBtnHandlers::bikeClicked() {
    if (weaponhandler) weaponhandler->resetBikePanlePrice();
    setActive(bikePanel, true);
    setActive(batPanel, false);
    setActive(pistolPanel, false);
    setActive(shirtPanel, false);
    const int bike = selectedBike();
    // For any other bike id both paint lists stay as they are, the same rule page 3 follows.
    if (bike == 1 || bike == 2) {
        setActive(heavybikeColorPanel, bike == 1);
        setActive(harleybikeColorPanel, bike == 2);
    }
}

// 1 opens the guns and 0 the melee weapons; any other value does nothing. Both close bikePanel,
// which the page switch does not touch. The shirt panel and paint lists are not changed here.
void storeBtnHandlers::changeStoreOptionsFtn(int counter) {
    if (counter == 1) {
        setActive(bikePanel, false);
        setActive(batPanel, false);
        setActive(pistolPanel, true);
        if (weaponhandler) weaponhandler->resetPistolPanelPrice();
    } else if (counter == 0) {
        setActive(bikePanel, false);
        setActive(pistolPanel, false);
        setActive(batPanel, true);
        if (weaponhandler) weaponhandler->resetBatPanelPrice();
    }
}
