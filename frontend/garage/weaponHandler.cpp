/*
 * Brings the garage's item panel into line with what is saved. On creation it writes the default
 * choices into the key-value store; on start it reads them back to set locks, highlights and stat
 * bars, then hands the outfit to dressPlayer and dresses the models. Highlights are found by a
 * saved index or by looking up a saved item name among the buttons. The reset methods reread the
 * store, ArchiveData and WeaponManager instead of keeping copies, so they can run again after a
 * preview or a purchase.
 */
#include "frontend/garage/weaponHandler.h"

#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/core/Statics.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"
#include "framework/save/ArchiveData.h"
#include "framework/startup/bikeSelection.h"
#include "frontend/garage/ItemCatalogue.h"
#include "frontend/garage/ShopPlane.h"
#include "frontend/garage/WeaponManager.h"
#include "frontend/garage/storeBtnHandlers.h"
#include "services/ads/RewardedVideoCounter.h"

engine::Ref<weaponHandler> weaponHandler::Instance;

namespace {
const engine::StaticReset resetWeaponHandler{[] { weaponHandler::Instance.reset(); }};

engine::KeyValueStore& store() { return engine::App::current().store(); }

// A lock is shown exactly while its item is not owned.
void lock(const engine::Ref<engine::Image>& icon, const std::string& ownershipKey) {
    if (icon) icon->object().setActive(!items::holdsTrue(ownershipKey));
}

void fill(const engine::Ref<engine::Image>& bar, float amount) {
    if (bar) bar->setFillAmount(amount);
}

template <class Table>
bool within(const Table& table, int index) {
    // The size is cast to int so that a negative index is compared as a signed number. Indices
    // come from the store and may not fit the table.
    return index >= 0 && index < static_cast<int>(table.size());
}

bool allOwned(std::initializer_list<const char*> names) {
    for (const char* name : names)
        if (!items::isOwned(name)) return false;
    return true;
}
}  // namespace

void weaponHandler::onCreate() {
    Instance = this;
    selectedObjectName.clear();
    // The free items, whatever was written over them.
    for (const char* item : {"shirt1", "yellow", "pistol"}) store().setString(items::ownershipKey(item), "true");
    // From here on a key is written only when it is missing, so a choice the player saved earlier
    // survives the next visit.
    if (!store().hasKey("tallRiderPurchased")) store().setString("tallRiderPurchased", "true");
    currentBtn = engine::UiSystem::ensure();
    if (!store().hasKey("shirtColor")) store().setString("shirtColor", "shirt1");
    if (!store().hasKey("bikeColor")) store().setString("bikeColor", "yellow");
    if (!store().hasKey("batSelect")) store().setInt("batSelect", 0);
    if (!store().hasKey("pistolSelect")) store().setInt("pistolSelect", 0);
}

void weaponHandler::onStart() { InitWeaponHandler(); }

void weaponHandler::onDestroy() { engine::clearIfSelf(Instance, this); }

// Reads keys that onCreate has given defaults. startbarColor runs before the outfit is copied
// because it may rewrite "bikeColor"; copied earlier, the models would wear a paint the shown bike
// does not have.
void weaponHandler::InitWeaponHandler() {
    resetTexture();
    if (ShopPlane::currentIndex == 1) startbarColor(harleybikeBarImage);
    else if (ShopPlane::currentIndex == 0) startbarColor(heavybikeBarImage);
    bikerbarColor(bikerBarImage);

    const int bat = store().getInt("batSelect", 0);
    // No button has been clicked yet, so the bar is only whitened here and the saved index picks
    // the green image. An index outside the bar leaves it all white and the stat bars as they
    // were.
    highlight(batBarImage, nullptr);
    if (within(batBarImage, bat) && batBarImage[static_cast<std::size_t>(bat)]) {
        batBarImage[static_cast<std::size_t>(bat)]->setColor(green);
        if (within(_ColdeWeaponProp, bat)) {
            fill(batDamage, _ColdeWeaponProp[static_cast<std::size_t>(bat)].damage);
            fill(batrange, _ColdeWeaponProp[static_cast<std::size_t>(bat)].range);
        }
    }
    const int gun = store().getInt("pistolSelect", 0);
    highlight(pistolBarImage, nullptr);
    if (within(pistolBarImage, gun) && pistolBarImage[static_cast<std::size_t>(gun)]) {
        pistolBarImage[static_cast<std::size_t>(gun)]->setColor(green);
        if (within(_ThermalWeaponProp, gun)) {
            fill(damage, _ThermalWeaponProp[static_cast<std::size_t>(gun)].damage);
            fill(range, _ThermalWeaponProp[static_cast<std::size_t>(gun)].range);
        }
    }
    resetBikesBar();
    resetRidersBar();

    // Locks, highlights and stat bars above do not need the tabs controller; only the outfit does.
    // All its fields are set before dressCode is called, so the models are dressed once with the
    // full set.
    if (!dressPlayer) return;
    dressPlayer->currentBat = bat;
    dressPlayer->currentPistol = gun;
    dressPlayer->currentShirt = store().getString("shirtColor", "");
    showShirtDefence(dressPlayer->currentShirt);
    dressPlayer->currentBikeColor = store().getString("bikeColor", "");
    dressPlayer->dressCode();
}

// Rereads ownership for the icons listed, so it must run after a purchase or unlock has been
// written. A paint sold for both bikes has two icons but one key: owning "grey" opens greyBikeLock
// and greyHarleyLock together.
void weaponHandler::resetTexture() {
    const std::pair<const engine::Ref<engine::Image>*, const char*> locks[] = {
        {&crowbarLock, "crowbar"},       {&doubleAxeLock, "doubleAxe"},     {&stickLock, "stick"},
        {&pipeLock, "pipe"},             {&hammerLock, "hammer"},           {&shovelLock, "shovel"},
        {&swordLock, "sword"},           {&hugeAxeLock, "hugeAxe"},         {&longPistolLock, "longPistol"},
        {&shotgunLock, "shotgun"},       {&subMGunLock, "subMGun"},         {&longSubMGunLock, "longSubMGun"},
        {&riffleLock, "riffle"},         {&hybridGunLock, "hybridGun"},     {&sniperRiffleLock, "sniperRiffle"},
        {&missileLock, "missile"},       {&greyBikeLock, "grey"},           {&greyHarleyLock, "grey"},
        {&redBikeLock, "red"},           {&redHarleyLock, "red"},           {&blueBikeLock, "blue"},
        {&blueHarleyLock, "blue"},       {&blackBikeLock, "black"},         {&orangeHarleyLock, "orange"},
        {&fatRiderLock, "fatRider"},     {&infinityBulletLock, "infinityBullet"},
    };
    for (const auto& [icon, item] : locks) lock(*icon, items::ownershipKey(item));
    // Shirts are numbered from 1 and the list from 0: slot 0 reads "shirt1Purchased" and slot 9
    // "shirt10Purchased".
    for (std::size_t i = 0; i < shirtsLock.size(); ++i)
        lock(shirtsLock[i], "shirt" + std::to_string(i + 1) + "Purchased");
    // This bike's ownership is in its WeaponManager record, not under a store key. Without the
    // manager or the record the lock stays visible.
    if (classicBikeLock) {
        const auto classic = WeaponManager::Instance ? WeaponManager::Instance->GetWeapon("Classic Bike") : nullptr;
        classicBikeLock->object().setActive(!classic || !classic->owned);
    }
}

// ---------------------------------------------------------------- highlights

void weaponHandler::highlight(const std::vector<engine::Ref<engine::Image>>& bar, const engine::Object* button) {
    // Only images in `bar` are whitened, while the green one is found among the button's children.
    // It must therefore be in `bar` too, or a later call would leave it green.
    for (const auto& image : bar)
        if (image) image->setColor(white);
    if (!button) return;
    for (const auto& child : button->children())
        if (auto* image = child->getComponent<engine::Image>()) {
            image->setColor(green);
            return;
        }
}

const engine::Object* weaponHandler::buttonBeside(const std::vector<engine::Ref<engine::Image>>& bar,
                                                  const std::string& name) const {
    // Climbs from an image to its button and on to the list, then searches that list by object
    // name. The first image that has both parents decides the list, so the buttons of one bar must
    // share it. The result is null when no name matches, which makes highlight leave the bar
    // white.
    for (const auto& image : bar) {
        const engine::Object* button = image ? image->object().parent() : nullptr;
        const engine::Object* list = button ? button->parent() : nullptr;
        if (!list) continue;
        for (const auto& child : list->children())
            if (child->name() == name) return child.get();
        return nullptr;
    }
    return nullptr;
}

void weaponHandler::startbarColor(const std::vector<engine::Ref<engine::Image>>& bar) {
    // Black is the Super Bike's paint and orange the Classic Bike's: the shown bike wears its own.
    const std::string paint = store().getString("bikeColor", "");
    // Changes the saved paint as well as the colours: with index 1 a saved "black" becomes
    // "orange", while "yellow" is left alone. The swap comes before the lookup, which reads the
    // store again.
    if (ShopPlane::currentIndex == 1 && paint == "black") store().setString("bikeColor", "orange");
    else if (ShopPlane::currentIndex == 0 && paint == "orange") store().setString("bikeColor", "black");
    highlight(bar, buttonBeside(bar, store().getString("bikeColor", "")));
}

void weaponHandler::bikerbarColor(const std::vector<engine::Ref<engine::Image>>& bar) {
    highlight(bar, buttonBeside(bar, store().getString("shirtColor", "")));
}

void weaponHandler::barColor(const std::vector<engine::Ref<engine::Image>>& bar) {
    // Depends on the interface's current selection still being the clicked button, so it suits
    // click handlers. With no selection the bar ends up all white.
    highlight(bar, currentBtn ? currentBtn->currentSelectedGameObject() : nullptr);
}

void weaponHandler::resetBikesBar() {
    for (const auto& image : bikesBarImage)
        if (image) image->setColor(white);
    // Bike ids start at 1 and both the bar and the showcase count from 0, so id 1 is slot 0.
    const int id = ArchiveData::GetInstance().GetFirstWeaponIndex();
    if (within(bikesBarImage, id - 1) && bikesBarImage[static_cast<std::size_t>(id - 1)])
        bikesBarImage[static_cast<std::size_t>(id - 1)]->setColor(green);
    if (ShopPlane::Instance) ShopPlane::Instance->SetCurrBike(id - 1);
    showBikeBars(id);
}

void weaponHandler::resetRidersBar() {
    for (const auto& image : ridersBarImages)
        if (image) image->setColor(white);
    // The saved rider is used, not the one on show, so this also undoes a rider preview. Rider 1
    // fills attack to 0.4 and defence to 0.5.
    const int rider = store().getInt("riderSelect", 0);
    if (within(ridersBarImages, rider) && ridersBarImages[static_cast<std::size_t>(rider)])
        ridersBarImages[static_cast<std::size_t>(rider)]->setColor(green);
    if (ShopPlane::Instance) ShopPlane::Instance->SetCurrRider(rider);
    if (within(_RiderProp, rider)) {
        fill(attack, _RiderProp[static_cast<std::size_t>(rider)].attack);
        fill(defence, _RiderProp[static_cast<std::size_t>(rider)].defence);
    }
}

void weaponHandler::resettingBars() {
    // Here the bike comes from bikeCount, where 1 is the Super Bike and other values count as the
    // Classic Bike. ShopPlane::currentIndex numbers them differently, with 0 for the Super Bike.
    const bool superBike = bikeSelection::bikeCount == 1;
    const std::string wrongPaint = superBike ? "orange" : "black";
    if (store().getString("bikeColor", "") == wrongPaint) {
        store().setString("bikeColor", superBike ? "black" : "orange");
        if (dressPlayer) {
            dressPlayer->currentBikeColor = store().getString("bikeColor", "");
            dressPlayer->dressCode();
        }
    }
    const auto& paints = superBike ? heavybikeBarImage : harleybikeBarImage;
    highlight(paints, buttonBeside(paints, store().getString("bikeColor", "")));
    const std::string shirt = store().getString("shirtColor", "");
    showShirtDefence(shirt);
    highlight(bikerBarImage, buttonBeside(bikerBarImage, shirt));
    resetBikesBar();
    resetRidersBar();
}

void weaponHandler::showShirtDefence(const std::string& shirt) {
    // Shirt number 3 uses entry 2 and fills the bar to 0.3. A number outside the table leaves the
    // bar as it was.
    const int number = items::shirtNumber(shirt);
    if (number >= 1 && within(_SkinDefenceProp, number - 1))
        fill(skinDefence, _SkinDefenceProp[static_cast<std::size_t>(number - 1)]);
}

void weaponHandler::showBikeBars(int bikeId) {
    const auto bike = WeaponManager::Instance ? WeaponManager::Instance->GetWeapon(bikeId) : nullptr;
    if (!bike) return;
    // 125 is the full bar: a speed of 100 fills it to 0.8.
    fill(speed, static_cast<float>(bike->speed) / 125.f);
    fill(control, static_cast<float>(bike->controllability) / 125.f);
}

// ---------------------------------------------------------------- catalogue queries

bool weaponHandler::isAllColdWeaponPurchased() {
    // The free bat is left out, as the pistol is from the guns and "yellow" from the paints below.
    return allOwned({"crowbar", "doubleAxe", "stick", "pipe", "hammer", "shovel", "sword", "hugeAxe"});
}

bool weaponHandler::isAllThermalWeaponPurchased() {
    return allOwned({"longPistol", "shotgun", "subMGun", "longSubMGun", "riffle", "hybridGun", "sniperRiffle", "missile"});
}

bool weaponHandler::isAllPaintPurchased() { return allOwned({"blue", "grey", "black", "orange", "red"}); }

bool weaponHandler::isAllSkinPurchased() {
    for (int i = 1; i <= items::kShirts; ++i)
        if (!items::isOwned("shirt" + std::to_string(i))) return false;
    return true;
}

bool weaponHandler::isAllBikePurchased() { return WeaponManager::Instance && WeaponManager::Instance->IsAllBikesUnlocked(); }

bool weaponHandler::isAllRiderPurchased() { return items::isOwned("fatRider"); }

bool weaponHandler::isAllInfinityConsumablesPurchased() { return items::isOwned("infinityBullet"); }
