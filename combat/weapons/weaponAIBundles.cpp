// The combat controller's consumable buttons (boost, shield), the bundle panels an empty counter
// opens instead, and the boost gauge.
#include <algorithm>
#include <string>

#include "combat/weapons/weaponAI.h"
#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/media/AudioListener.h"
#include "engine/media/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/save/ArchiveData.h"
#include "ride/bike/heavyBikeTurns.h"
#include "ride/camera/PhycamViews.h"
#include "ride/level/RideKeys.h"
#include "ride/level/endlessmodeGraphics.h"
#include "ride/track/boostercollision.h"
#include "services/offers/BundleMenuScript.h"

namespace {
engine::KeyValueStore& store() { return engine::App::current().store(); }

void show(const engine::Ref<engine::Object>& o, bool shown) {
    if (o && o->activeSelf() != shown) o->setActive(shown);
}

// Counters change one charge at a time and never go below zero.
void spendOne(const char* key) {
    store().setInt(key, std::max(store().getInt(key, 0) - 1, 0));
    ridekeys::saveStore(key);
}
}  // namespace

void weaponAI::BoostClick() {
    if (parentBike && (parentBike->flyoverStart || parentBike->isJumping)) return;
    if (endlessmodeGraphics::gameMode != "Idle" || heavyBikeTurns::boostbool || PhycamViews::slowingDown) return;
    leaveJumpView();
    if (store().getInt("boosts", 0) <= 0) return openBundle(boostPanel, boostBundleOpened);
    // A gauge scaled to no boosts (one picked up since) empties at once.
    updatedValue = startedValue > 0.f ? 1.f / startedValue : 1.f;
    if (boostFG) boostFG->setFillAmount(boostFG->fillAmount() - updatedValue);
    spendOne("boosts");
    if (!ridekeys::soundOff()) playSound(nitroSound);
    if (booster) booster->startBoost();
}

void weaponAI::shieldBtnClicked() {
    if (heavyBikeTurns::shieldOn) return;
    if (store().getInt("shields", 0) <= 0) return openBundle(shieldPanel, shieldBundleOpened);
    spendOne("shields");
    heavyBikeTurns::activateShield = true;
}

// The ride stops behind a panel: no time, and silence unless the sound is off anyway.
void weaponAI::openBundle(const engine::Ref<engine::Object>& panel, bool& flag) {
    show(panel, true);
    flag = true;
    CashBgStatus(true);
    if (BundleMenuScript* bundles = BundleMenuScript::Instance.get()) bundles->StartCheckItemAvail();
    engine::Time::setTimeScale(0.f);
    if (!ridekeys::soundOff()) engine::AudioListener::volume = 0.f;
}

void weaponAI::closeBundle() {
    const int boosts = store().getInt("boosts", 0);
    startedValue = static_cast<float>(boosts);
    if (boostFG) boostFG->setFillAmount(static_cast<float>(std::clamp(boosts, 0, 1)));
    boostBundleOpened = ammoBundleOpened = shieldBundleOpened = missileBundleOpened = false;
    for (const auto* panel : {&boostPanel, &ammoPanel, &shieldPanel, &missilePanel}) show(*panel, false);
    CashBgStatus(false);
    if (BundleMenuScript* bundles = BundleMenuScript::Instance.get()) bundles->StopCheckItemAvail();
    engine::Time::setTimeScale(1.f);
    if (!ridekeys::soundOff()) engine::AudioListener::volume = 1.f;
}

void weaponAI::CashBgStatus(bool isActive) {
    show(cashBg, isActive);
    ShowCash();
}

void weaponAI::ShowCash() {
    if (totalCoinsText) totalCoinsText->setText(std::to_string(ArchiveData::GetInstance().GetPlayerMoney()));
}
