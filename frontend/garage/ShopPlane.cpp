/*
 * Moves a catalogue position through the bike list and applies each move in two steps:
 * UpdateItemDisplay shows the bike at that position, then SelectBikeIfOwned stores it as the
 * player's bike. The order matters, because the second step reads _currentItem, which the first
 * one sets. Position and rider are static, so they are shared by whoever reads them, and they are
 * set again from the saved choice when the window is enabled or disabled. Buying and video unlocks
 * end in the same two methods.
 */
#include "frontend/garage/ShopPlane.h"

#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "framework/loading/GameController.h"
#include "framework/save/ArchiveData.h"
#include "framework/startup/bikeSelection.h"
#include "framework/util/GameUtility.h"
#include "framework/windows/UIMainController.h"
#include "frontend/garage/GarageManager.h"
#include "frontend/garage/ShopCameraRotate.h"
#include "frontend/garage/WeaponManager.h"
#include "frontend/garage/storeBtnHandlers.h"
#include "frontend/garage/weaponHandler.h"
#include "services/ads/RewardedVideoCounter.h"

engine::Ref<ShopPlane> ShopPlane::Instance;
int ShopPlane::currentIndex = 0;
int ShopPlane::currentRider = 0;

namespace {
const engine::StaticReset resetShopPlane{[] {
    ShopPlane::Instance.reset();
    ShopPlane::currentIndex = 0;
    ShopPlane::currentRider = 0;
}};

int storedRider() { return engine::App::current().store().getInt("riderSelect", 0); }
}  // namespace

void ShopPlane::onCreate() {
    Instance = this;
    bikeSelection::bikeCount = ArchiveData::GetInstance().GetFirstWeaponIndex();
}

void ShopPlane::onStart() {
    currentRider = storedRider();
    // Copies the pointers, not the bikes, so an owned flag changed by the manager shows here too,
    // while a bike added to the manager's list later would not.
    if (WeaponManager::Instance) _weaponItemsList = WeaponManager::Instance->weapons;
    currentIndex = selectedIndex();
    UpdateItemDisplay();
}

void ShopPlane::onEnable() {
    // The item list is empty until onStart has filled it; UpdateItemDisplay then returns without
    // showing anything.
    currentIndex = selectedIndex();
    UpdateItemDisplay();
    if (storeBtnHandlers::Instance) storeBtnHandlers::Instance->ResetCharacteristic();
}

void ShopPlane::onDisable() {
    // Leaving the catalogue puts the showcase back on the equipped bike and rider.
    currentIndex = selectedIndex();
    currentRider = storedRider();
    // Shows the model directly rather than through UpdateItemDisplay, so the camera viewpoints and
    // the video counter stay untouched on the way out.
    if (currentIndex >= 0 && currentIndex < static_cast<int>(_weaponItemsList.size())) {
        _currentItem = _weaponItemsList[static_cast<std::size_t>(currentIndex)];
        if (_currentItem) Show3DModel(_currentItem->id, currentRider);
    }
    stopAllRoutines();
}

int ShopPlane::selectedIndex() const {
    // The saved value counts from 1: a saved 2 gives index 1. With two bikes, a saved 0 (index -1)
    // or 3 (index 2) falls back to index 0.
    const int index = ArchiveData::GetInstance().GetFirstWeaponIndex() - 1;
    // Prefers the manager's own list, because this window's copy is still empty before onStart has
    // run.
    const std::size_t count = WeaponManager::Instance ? WeaponManager::Instance->weapons.size() : _weaponItemsList.size();
    return index >= 0 && index < static_cast<int>(count) ? index : 0;
}

void ShopPlane::UpdateItemDisplay() {
    if (currentIndex < 0 || currentIndex >= static_cast<int>(_weaponItemsList.size())) return;
    const auto& item = _weaponItemsList[static_cast<std::size_t>(currentIndex)];
    if (!item) return;
    _currentItem = item;
    // A bike with any other name keeps the viewpoints set for the bike shown before it.
    if (ShopCameraRotate* camera = ShopCameraRotate::Instance.get()) {
        if (item->displayName == "Super Bike") {
            camera->coldWeaponCameraTransform = camera->heavyBikeWeaponCamera;
            camera->thermalWeaponCameraTransform = camera->heavyBikeThermalWeaponCamera;
        } else if (item->displayName == "Classic Bike") {
            camera->coldWeaponCameraTransform = camera->harleyBikeWeaponCamera;
            camera->thermalWeaponCameraTransform = camera->harleyBikeThermalWeaponCamera;
        }
    }
    Show3DModel(item->id, currentRider);
    if (RewardedVideoCounter* counter = RewardedVideoCounter::Instance.get()) {
        // A bike that is not owned is counted under its display name, the same text
        // OnAccumulateRewardedVideoUnlock compares with its product.
        if (item->owned) counter->ResetCounter();
        else counter->SetCurrReward(item->displayName);
    }
}

void ShopPlane::SelectBikeIfOwned() {
    if (!_currentItem || !_currentItem->isVehicle || !_currentItem->owned) return;
    // Saves the id, while selectedIndex turns the saved value back into a position by subtracting
    // 1. The two agree only while ids follow catalogue order, with id 2 at index 1.
    ArchiveData::GetInstance().SetFirstWeaponIndex(_currentItem->id);
    bikeSelection::bikeCount = _currentItem->id;
}

void ShopPlane::SetCurrBike(int index) {
    if (index < 0 || index >= static_cast<int>(_weaponItemsList.size())) return;
    currentIndex = index;
    UpdateItemDisplay();
    SelectBikeIfOwned();
}

void ShopPlane::SetCurrRider(int rider) {
    currentRider = rider;
    UpdateItemDisplay();
}

void ShopPlane::OnPrevClicked() {
    const int count = static_cast<int>(_weaponItemsList.size());
    if (count == 0) return;
    // Wraps at the front: with two bikes, index 0 steps to 1.
    currentIndex = currentIndex - 1 < 0 ? count - 1 : currentIndex - 1;
    UpdateItemDisplay();
    SelectBikeIfOwned();
}

void ShopPlane::OnNextClicked() {
    const int count = static_cast<int>(_weaponItemsList.size());
    if (count == 0) return;
    // Wraps at the end: with two bikes, index 1 steps to 0.
    currentIndex = currentIndex + 1 >= count ? 0 : currentIndex + 1;
    UpdateItemDisplay();
    SelectBikeIfOwned();
}

void ShopPlane::Show3DModel(int id, int rider) {
    if (GarageManager::instance) GarageManager::instance->Show3DModel(id - 1, rider);
}

void ShopPlane::OnClickBuyGunBtn() {
    if (!_currentItem || _currentItem->owned) return;
    ArchiveData& archive = ArchiveData::GetInstance();
    // Having exactly the price is enough: 100 coins buy a bike that costs 100.
    if (archive.GetPlayerMoney() < _currentItem->price) return;
    archive.UseMoney(_currentItem->price);
    // Must come before the next steps: SelectBikeIfOwned refuses a bike that is not owned, and
    // Save2File builds its string from these same shared records.
    _currentItem->owned = true;
    SelectBikeIfOwned();
    if (WeaponManager::Instance) WeaponManager::Instance->Save2File(true);
    UpdateItemDisplay();
    if (weaponHandler::Instance) weaponHandler::Instance->endPurchase();
}

void ShopPlane::ShowNotEnoughMoney() { ShowTips("Not Enough Money"); }

void ShopPlane::ShowTips(const std::string& content) {
    if (GameUtility* utility = GameUtility::GetInstance()) utility->CreateDoMoveTips(content);
}

void ShopPlane::OnClickTryWeapon() {
    if (!GameController::instance) SelectBikeIfOwned();
    UpdateItemDisplay();
}

void ShopPlane::OnAccumulateRewardedVideoUnlock(const std::string& product) {
    // The manager sets the owned flag before calling, so the selection below succeeds. If another
    // bike is on show, neither the display nor the selection changes.
    if (!_currentItem || _currentItem->displayName != product) return;
    UpdateItemDisplay();
    SelectBikeIfOwned();
}

void ShopPlane::OnClickBackBtn() {
    if (UIMainController::instance) {
        UIMainController::instance->Pop();
        return;
    }
    engine::Time::setTimeScale(1.f);
    object().setActive(false);
}

// The callback is taken by value, so the coroutine keeps its own copy while it waits; a reference
// could outlive the caller's object.
engine::Routine ShopPlane::DelayTimeCallback(float time, std::function<void()> callBack) {
    co_await wait(time);
    if (callBack) callBack();
}
