/*
 * Keeps the free buttons in step with rewarded-video readiness through a repeating routine that
 * runs between StartCheckItemAvail and StopCheckItemAvail.
 */
#include "services/offers/BundleMenuScript.h"

#include "engine/ui/Button.h"
#include "services/ads/AdSourcesManager.h"

namespace {
void setInteractable(const std::vector<engine::Ref<engine::Button>>& buttons, bool interactable) {
    for (const auto& button : buttons)
        if (button) button->setInteractable(interactable);
}
}  // namespace

void BundleMenuScript::StartCheckItemAvail() {
    // The flag alone is not enough: if the routine ended without a stop, it is started again here.
    if (checkAdsCoroutine && isRunningRoutine(kCheckRoutine)) return;
    checkAdsCoroutine = true;
    startRoutine(CheckIfItemAvail(), kCheckRoutine);
}

void BundleMenuScript::StopCheckItemAvail() {
    stopRoutine(kCheckRoutine);
    checkAdsCoroutine = false;
}

void BundleMenuScript::DisableFreeItems() { setInteractable(freeItemBtns, false); }

void BundleMenuScript::UpdateFreeItemsAvail() {
    setInteractable(freeItemBtns, AdSourcesManager::instance && AdSourcesManager::instance->rewardVideoLoaded);
}

// Real seconds: the panels pause the game.
engine::Routine BundleMenuScript::CheckIfItemAvail() {
    // Checks at once, then after each wait; the loop has no exit of its own and runs until
    // stopRoutine.
    for (;;) {
        UpdateFreeItemsAvail();
        co_await waitRealtime(kCheckSeconds);
    }
}
