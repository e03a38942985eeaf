// The item panel's clicks: previews, equipping, buying with coins, video unlocks and taking a
// preview back.
#include <algorithm>
#include <charconv>
#include <optional>

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "framework/save/ArchiveData.h"
#include "frontend/garage/ItemCatalogue.h"
#include "frontend/garage/ShopPlane.h"
#include "frontend/garage/WeaponManager.h"
#include "frontend/garage/storeBtnHandlers.h"
#include "frontend/garage/weaponHandler.h"
#include "frontend/lobby/AssetCoin.h"
#include "frontend/widgets/SaveStore.h"
#include "services/ads/RewardedVideoCounter.h"

namespace {
engine::KeyValueStore& store() { return engine::App::current().store(); }

void fill(const engine::Ref<engine::Image>& bar, float amount) {
    if (bar) bar->setFillAmount(amount);
}

// A paint or shirt button: its name before the first comma, its price after the last one.
struct Costume {
    std::string name;
    std::string price;
};

// With no comma the whole string becomes the name and the price is empty. Anything between the
// first and last comma is ignored.
Costume costume(const std::string& item) {
    const auto first = item.find(',');
    const auto last = item.rfind(',');
    return {item.substr(0, first), last == std::string::npos ? "" : item.substr(last + 1)};
}

// A rider, melee weapon or gun button: name, index in its table, price.
struct Indexed {
    std::string name;
    int index = -1;
    std::string price;
};

// Splits at the first two commas only, so the price may hold commas itself: "crowbar,1,1,500"
// gives index 1 and price "1,500". A string that does not fit is logged and gives nothing, and the
// click handlers then return before changing any state.
std::optional<Indexed> indexed(const std::string& item) {
    const auto first = item.find(',');
    const auto second = first == std::string::npos ? first : item.find(',', first + 1);
    if (second == std::string::npos) {
        engine::Log::error("garage: item button \"" + item + "\" is not name,index,price");
        return std::nullopt;
    }
    Indexed out{item.substr(0, first), -1, item.substr(second + 1)};
    const char* begin = item.data() + first + 1;
    const char* end = item.data() + second;
    const auto [stop, error] = std::from_chars(begin, end, out.index);
    // The number must end exactly at the second comma, so "1x" or an empty index is refused. A
    // negative number still parses, which is why the handlers check the range before reading a
    // stat table.
    if (error != std::errc() || stop != end) {
        engine::Log::error("garage: item button \"" + item + "\" has no index");
        return std::nullopt;
    }
    return out;
}

// The price as the coin button shows it: "$" and "," dropped, blanks trimmed.
std::string cleanPrice(std::string text) {
    // "$1,500 " becomes "1500". A blank between digits stays, and wholeNumber then refuses the
    // text.
    std::erase_if(text, [](char c) { return c == '$' || c == ','; });
    const auto begin = text.find_first_not_of(" \t\r\n");
    if (begin == std::string::npos) return "";
    const auto end = text.find_last_not_of(" \t\r\n");
    return text.substr(begin, end - begin + 1);
}

std::optional<int> wholeNumber(const std::string& text) {
    int value = 0;
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be digits that fit an int: "1500" passes, while "", "12x", "-5" and a
    // number too large for int give nothing.
    if (text.empty() || error != std::errc() || stop != text.data() + text.size() || value < 0) return std::nullopt;
    return value;
}

template <class Table>
int indexOf(const Table& names, const std::string& name) {
    const auto at = std::find(names.begin(), names.end(), name);
    return at == names.end() ? -1 : static_cast<int>(at - names.begin());
}

template <class Table>
bool within(const Table& table, int index) {
    return index >= 0 && index < static_cast<int>(table.size());
}

bool containsAny(const std::string& text, std::initializer_list<const char*> words) {
    return std::any_of(words.begin(), words.end(), [&](const char* w) { return text.find(w) != std::string::npos; });
}
}  // namespace

// ---------------------------------------------------------------- small steps

void weaponHandler::showPrice(const std::string& price) {
    // The text shown here is also the price that bikeBuyBtn reads back and charges, so the label
    // must hold the price of the selected item whenever the button is visible.
    if (coinBuyPrice) coinBuyPrice->setText(price);
    if (coinBuyBtn) coinBuyBtn->setActive(true);
}

void weaponHandler::hideCoinButton() {
    if (coinBuyBtn) coinBuyBtn->setActive(false);
}

void weaponHandler::resetCounter() {
    if (RewardedVideoCounter::Instance) RewardedVideoCounter::Instance->ResetCounter();
}

void weaponHandler::targetCounter(const std::string& key) {
    if (RewardedVideoCounter::Instance) RewardedVideoCounter::Instance->SetCurrReward(key);
}

void weaponHandler::dressModels() {
    if (dressPlayer) dressPlayer->dressCode();
}

void weaponHandler::HideBuyItem() {
    hideCoinButton();
    resetCounter();
}

void weaponHandler::endPurchase() {
    // The locks are redrawn from the store, so ownership must be written before this is called.
    // Unlike HideBuyItem, it leaves the video counter alone.
    resetTexture();
    hideCoinButton();
}

// ---------------------------------------------------------------- clicks

void weaponHandler::bikeClicked(const std::string& item) {
    const Costume paint = costume(item);
    selectedObjectName = paint.name;
    priceSubstring = paint.price;
    // The paint goes on the models before ownership is checked, so an unowned one can be
    // previewed. Only an owned paint reaches "bikeColor", which lets cancelBikeCostume go back to
    // the saved one.
    if (dressPlayer) dressPlayer->currentBikeColor = paint.name;
    dressModels();
    if (items::isOwned(paint.name)) {
        hideCoinButton();
        store().setString("bikeColor", paint.name);
        resetCounter();
    } else {
        showPrice(paint.price);
        // Paints, shirts and riders share this flag. Clicking an owned one does not clear it,
        // since a preview of another kind may still be on show; cancelling rereads the saved
        // choices for all three.
        purchasingCostume = true;
        targetCounter(items::ownershipKey(paint.name));
    }
    const engine::Object* clicked = currentBtn ? currentBtn->currentSelectedGameObject() : nullptr;
    const engine::Object* list = clicked ? clicked->parent() : nullptr;
    // Both bikes have their own paint list, told apart by the list object's name. Without "heavy"
    // in it, or without a selection, the Classic Bike's bar is used.
    barColor(list && list->name().find("heavy") != std::string::npos ? heavybikeBarImage : harleybikeBarImage);
}

void weaponHandler::shirt2Clicked(const std::string& item) {
    const Costume shirt = costume(item);
    selectedObjectName = shirt.name;
    priceSubstring = shirt.price;
    if (dressPlayer) dressPlayer->currentShirt = shirt.name;
    dressModels();
    if (items::isOwned(shirt.name)) {
        hideCoinButton();
        store().setString("shirtColor", shirt.name);
        resetCounter();
    } else {
        showPrice(shirt.price);
        purchasingCostume = true;
        targetCounter(items::ownershipKey(shirt.name));
    }
    barColor(bikerBarImage);
    // The stat bar follows the clicked shirt even when it is only a preview; cancelBikeCostume
    // sets it back from the saved shirt.
    showShirtDefence(shirt.name);
}

void weaponHandler::riderClicked(const std::string& item) {
    const auto rider = indexed(item);
    if (!rider) return;
    selectedObjectName = rider->name;
    // The rider on show is changed through ShopPlane, not through the outfit fields. "riderSelect"
    // is saved only for an owned rider, so resetRidersBar can bring the former one back.
    if (ShopPlane::Instance) ShopPlane::Instance->SetCurrRider(rider->index);
    dressModels();
    if (items::isOwned(rider->name)) {
        hideCoinButton();
        store().setInt("riderSelect", rider->index);
        resetCounter();
    } else {
        showPrice(rider->price);
        purchasingCostume = true;
        targetCounter(items::ownershipKey(rider->name));
    }
    if (within(_RiderProp, rider->index)) {
        fill(attack, _RiderProp[static_cast<std::size_t>(rider->index)].attack);
        fill(defence, _RiderProp[static_cast<std::size_t>(rider->index)].defence);
    }
    barColor(ridersBarImages);
}

void weaponHandler::coldWeaponClicked(const std::string& item) {
    const auto weapon = indexed(item);
    if (!weapon) return;
    selectedObjectName = weapon->name;
    if (dressPlayer) dressPlayer->currentBat = weapon->index;
    dressModels();
    if (items::isOwned(weapon->name)) {
        hideCoinButton();
        store().setInt("batSelect", weapon->index);
        // The owned weapon has replaced whatever melee preview was in hand, so there is nothing
        // left to take back on leaving.
        axePanelPurchasing = false;
        resetCounter();
    } else {
        showPrice(weapon->price);
        axePanelPurchasing = true;
        targetCounter(items::ownershipKey(weapon->name));
    }
    // The index in the button string also picks the stat entry: index 2 fills damage to 0.4 and
    // range to 0.45. An index outside the table leaves both bars unchanged.
    if (within(_ColdeWeaponProp, weapon->index)) {
        fill(batDamage, _ColdeWeaponProp[static_cast<std::size_t>(weapon->index)].damage);
        fill(batrange, _ColdeWeaponProp[static_cast<std::size_t>(weapon->index)].range);
    }
    barColor(batBarImage);
}

void weaponHandler::thermalWeaponClicked(const std::string& item) {
    const auto weapon = indexed(item);
    if (!weapon) return;
    selectedObjectName = weapon->name;
    if (dressPlayer) dressPlayer->currentPistol = weapon->index;
    dressModels();
    if (items::isOwned(weapon->name)) {
        hideCoinButton();
        store().setInt("pistolSelect", weapon->index);
        // Clears only the gun preview; a melee preview has its own flag and stays pending.
        gunPanelPurchasing = false;
        resetCounter();
    } else {
        showPrice(weapon->price);
        gunPanelPurchasing = true;
        targetCounter(items::ownershipKey(weapon->name));
    }
    if (within(_ThermalWeaponProp, weapon->index)) {
        fill(damage, _ThermalWeaponProp[static_cast<std::size_t>(weapon->index)].damage);
        fill(range, _ThermalWeaponProp[static_cast<std::size_t>(weapon->index)].range);
    }
    barColor(pistolBarImage);
}

// Equips slot 0 without an ownership check, because the bat is free. cancelBikeCostume also calls
// it, so backing out of a melee preview saves the bat as the equipped weapon.
void weaponHandler::freeBatClicked() {
    hideCoinButton();
    // The bat is the item on display now, as the pistol is after its click.
    selectedObjectName = "bat";
    store().setInt("batSelect", 0);
    barColor(batBarImage);
    axePanelPurchasing = false;
    fill(batDamage, 0.25f);
    fill(batrange, 0.35f);
    if (dressPlayer) dressPlayer->currentBat = 0;
    dressModels();
    resetCounter();
}

// The gun counterpart of freeBatClicked: it saves slot 0 and ends a gun preview, and
// cancelBikeCostume uses it in the same way.
void weaponHandler::pistolClicked() {
    hideCoinButton();
    selectedObjectName = "pistol";
    store().setInt("pistolSelect", 0);
    barColor(pistolBarImage);
    gunPanelPurchasing = false;
    fill(damage, 0.25f);
    fill(range, 0.3f);
    if (dressPlayer) dressPlayer->currentPistol = 0;
    dressModels();
    resetCounter();
}

void weaponHandler::bikeSelectClicked(const std::string& name) {
    // An unknown name returns before anything changes, so the previous item stays selected.
    const auto bike = WeaponManager::Instance ? WeaponManager::Instance->GetWeapon(name) : nullptr;
    if (!bike) return;
    selectedObjectName = name;
    if (bike->owned) hideCoinButton();
    else showPrice(std::to_string(bike->price));
    // The showcase counts bikes from 0 and ids start at 1. No preview flag is set for a bike:
    // cancelBikeCostume puts the saved one back in every case.
    if (ShopPlane::Instance) ShopPlane::Instance->SetCurrBike(bike->id - 1);
    barColor(bikesBarImage);
    dressModels();
    if (name == "Super Bike" || name == "Classic Bike") {
        fill(speed, static_cast<float>(bike->speed) / 125.f);
        fill(control, static_cast<float>(bike->controllability) / 125.f);
    }
}

void weaponHandler::infinityBulletClicked(const std::string& name) {
    selectedObjectName = name;
    hideCoinButton();
    // Unlimited ammunition comes with videos only.
    if (items::isOwned(name)) resetCounter();
    else targetCounter(items::ownershipKey(name));
}

// ---------------------------------------------------------------- buying, unlocking, leaving

void weaponHandler::bikeBuyBtn() {
    // The price is taken from the button's label, not from the item, and must come out as a whole
    // number before any money is touched.
    price1 = cleanPrice(coinBuyPrice ? coinBuyPrice->text() : "");
    const auto price = wholeNumber(price1);
    if (!price) {
        engine::Log::warning("garage: the price \"" + price1 + "\" is not a whole number; nothing bought");
        return;
    }
    ArchiveData& archive = ArchiveData::GetInstance();
    // Money equal to the price is enough. When it falls short, the return leaves the preview flags
    // set, so the item can still be taken back on leaving.
    if (archive.GetPlayerMoney() < *price) {
        if (AssetCoin::Instance) AssetCoin::Instance->OnClickAddCoinBtn();
        else if (ShopPlane::Instance) ShopPlane::Instance->ShowNotEnoughMoney();
        return;
    }
    // Bought, the item is no preview to take back on leaving.
    purchasingCostume = axePanelPurchasing = gunPanelPurchasing = false;
    // The Classic Bike is handed over to ShopPlane. The early return keeps the code below from
    // calling UseMoney or writing an ownership key for it.
    if (selectedObjectName == "Classic Bike") {
        if (ShopPlane::Instance) ShopPlane::Instance->OnClickBuyGunBtn();
        resetTexture();
        resetCounter();
        return;
    }
    const std::string name = selectedObjectName;
    archive.UseMoney(*price);
    // A bought weapon or rider is equipped at once. The test for 1 or more rejects both -1, the
    // result for a name not in the list, and slot 0, the free item.
    if (const int melee = indexOf(items::kMelee, name); melee >= 1) store().setInt("batSelect", melee);
    else if (const int gun = indexOf(items::kGuns, name); gun >= 1) store().setInt("pistolSelect", gun);
    else if (name == "fatRider") store().setInt("riderSelect", 1);
    store().setString(items::ownershipKey(name), "true");
    SaveStore();
    hideCoinButton();
    if (name.find("shirt") != std::string::npos) {
        store().setString("shirtColor", name);
        dressModels();
    }
    // The name is matched by substring, so names with "Bat" are excluded first; otherwise one that
    // also held a colour would be saved as the bike's paint.
    if (name.find("Bat") == std::string::npos && containsAny(name, {"yellow", "red", "black", "blue", "orange", "grey"})) {
        store().setString("bikeColor", name);
        dressModels();
    }
    // Comes after the ownership key is written, since the lock icons are redrawn from it.
    resetTexture();
    resetCounter();
}

void weaponHandler::unlockProduct(const std::string& reward) {
    // Only the item on display is equipped; one granted while another shows stays in the locker.
    const bool onDisplay = selectedObjectName.empty() || reward == items::ownershipKey(selectedObjectName) ||
                           reward == selectedObjectName;
    // When another item is on display, its preview flags, price button and video target are left
    // as they are, so it can still be bought or taken back.
    if (onDisplay) {
        RewardedVideoCounter::UseReward(reward);
        purchasingCostume = axePanelPurchasing = gunPanelPurchasing = false;
        hideCoinButton();
        resetCounter();
    }
    // Runs in both cases: an item granted while another is on display must lose its lock too.
    resetTexture();
    dressModels();
}

void weaponHandler::cancelBikeCostume() {
    if (purchasingCostume) {
        if (dressPlayer) {
            // Previews never write these two keys, so they still hold what the player wore before.
            // The fields must be set back before dressModels passes them on.
            dressPlayer->currentShirt = store().getString("shirtColor", "");
            dressPlayer->currentBikeColor = store().getString("bikeColor", "");
            showShirtDefence(dressPlayer->currentShirt);
        }
        dressModels();
        if (ShopPlane::currentIndex == 1) startbarColor(harleybikeBarImage);
        else if (ShopPlane::currentIndex == 0) startbarColor(heavybikeBarImage);
        bikerbarColor(bikerBarImage);
        purchasingCostume = false;
    } else if (axePanelPurchasing) {
        axePanelPurchasing = false;
        freeBatClicked();
        // freeBatClicked colours the bar from the current selection, which on leaving need not be
        // the bat's button. The bar is therefore whitened again and its first image, the bat's, is
        // set green directly.
        highlight(batBarImage, nullptr);
        if (!batBarImage.empty() && batBarImage.front()) batBarImage.front()->setColor(green);
    } else if (gunPanelPurchasing) {
        pistolClicked();
        gunPanelPurchasing = false;
        // The same correction as for the bat: slot 0 is marked by position, whatever button is
        // selected.
        highlight(pistolBarImage, nullptr);
        if (!pistolBarImage.empty() && pistolBarImage.front()) pistolBarImage.front()->setColor(green);
    }
    // Done whichever branch ran, or none: a previewed bike sets no flag, and a previewed rider is
    // on show through ShopPlane. Both go back to the saved choice here.
    resetBikesBar();
    resetRidersBar();
}
