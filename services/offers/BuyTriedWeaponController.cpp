/*
 * Presents the weapon tried in the ride and sells it for coins. SetTriedWeapon names it,
 * ShowTriedWeapon fills the panel and makes it the target of RewardedVideoCounter, and from there
 * either BuyTriedWeapon or a video unlock ends in SetWeaponOwned, which closes the coin sale on
 * the panel.
 */
#include "services/offers/BuyTriedWeaponController.h"

#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/core/Statics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/save/ArchiveData.h"
#include "ride/level/RideKeys.h"
#include "ride/level/endlessmodeGraphics.h"
#include "services/ads/RewardedVideoCounter.h"

engine::Ref<BuyTriedWeaponController> BuyTriedWeaponController::Instance;

const std::map<std::string, BuyTriedWeaponController::Offer> BuyTriedWeaponController::_WeaponPriceTable{
    {"crowbarPurchased", {4000, "RARE"}},        {"longPistolPurchased", {3000, "RARE"}},
    {"doubleAxePurchased", {8000, "CLASSIC"}},   {"shotgunPurchased", {9000, "CLASSIC"}},
    {"stickPurchased", {14000, "CLASSIC"}},      {"subMGunPurchased", {15000, "RARE"}},
    {"pipePurchased", {17000, "RARE"}},          {"longSubMGunPurchased", {21000, "EPIC"}},
    {"hammerPurchased", {23000, "EPIC"}},        {"rifflePurchased", {30000, "RARE"}},
    {"shovelPurchased", {29000, "RARE"}},        {"hybridGunPurchased", {40000, "EPIC"}},
    {"swordPurchased", {35000, "EPIC"}},         {"sniperRifflePurchased", {50000, "EPIC"}},
    {"hugeAxePurchased", {45000, "EPIC"}},       {"missilePurchased", {70000, "EPIC"}},
    {"infinityBulletPurchased", {0, "Infinity\nBullet"}},
};

namespace {
const engine::StaticReset resetBuyTriedWeaponController{[] { BuyTriedWeaponController::Instance.reset(); }};

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
}  // namespace

// An unknown key and an item listed at 0 both give 0, so callers treat them alike as not sold for
// coins.
int BuyTriedWeaponController::PriceOf(const std::string& key) {
    const auto at = _WeaponPriceTable.find(key);
    return at == _WeaponPriceTable.end() ? 0 : at->second.coins;
}

bool BuyTriedWeaponController::HasTriedWeapon() { return !triedWeapon.empty() && PriceOf(triedWeapon) > 0; }

void BuyTriedWeaponController::ShowTriedWeapon() {
    if (triedWeapon.empty()) return;
    // An object is shown when its name contains the whole key. The match is case-sensitive, so
    // "subMGunPurchased" does not also show an object named "longSubMGunPurchased".
    for (const auto* list : {&weaponModels, &weapons})
        for (const auto& o : *list)
            if (o) o->setActive(contains(o->name(), triedWeapon));
    const int price = PriceOf(triedWeapon);
    if (buyWeaponCoinsBtn) {
        // SetWeaponOwned may have disabled the button for an earlier weapon.
        buyWeaponCoinsBtn->setInteractable(true);
        buyWeaponCoinsBtn->object().setActive(price > 0);
    }
    if (price > 0 && coinsPriceTxt) coinsPriceTxt->setText(std::to_string(price));
    if (const auto at = _WeaponPriceTable.find(triedWeapon); at != _WeaponPriceTable.end()) {
        if (promotionTxt) promotionTxt->setText(at->second.tag);
        if (promotionImage) promotionImage->setColor(specialColor);
    }
    // Kept last: if the count already reaches the threshold, SetCurrReward can unlock the weapon
    // at once and call SetWeaponOwned, whose label and disabled button would be overwritten by the
    // steps above.
    if (RewardedVideoCounter* counter = RewardedVideoCounter::Instance.get()) counter->SetCurrReward(triedWeapon);
}

void BuyTriedWeaponController::BuyTriedWeapon() {
    const int price = PriceOf(triedWeapon);
    // An item without a price is not for sale.
    if (price <= 0) return;
    // A balance equal to the price is enough; with less, the cash bundle opens and nothing is
    // changed.
    if (ArchiveData::GetInstance().GetPlayerMoney() < price) {
        if (endlessmodeGraphics* level = endlessmodeGraphics::instance.get()) level->ShowCashBundle();
        return;
    }
    ArchiveData::GetInstance().UseMoney(price);
    engine::App::current().store().setString(triedWeapon, "true");
    // Ownership and selection are both set before the save, so they go out together.
    RewardedVideoCounter::UseReward(triedWeapon);
    ridekeys::saveStore("the tried weapon bought");
    SetWeaponOwned(triedWeapon);
    // A bought weapon needs no more videos, so the counter drops it as target.
    if (RewardedVideoCounter* counter = RewardedVideoCounter::Instance.get()) counter->ResetCounter();
}

void BuyTriedWeaponController::SetWeaponOwned(const std::string& weaponName) {
    // A call for another weapon must not alter the panel, and an item priced 0 has its coin button
    // hidden already.
    if (weaponName != triedWeapon || PriceOf(weaponName) <= 0) return;
    if (coinsPriceTxt) coinsPriceTxt->setText("Equiped");
    if (buyWeaponCoinsBtn) buyWeaponCoinsBtn->setInteractable(false);
}

void BuyTriedWeaponController::HideWeapons() {
    for (const auto& model : weaponModels)
        if (model) model->setActive(false);
}
