/*
 * Dresses one model: missing choices are filled in from the store, the textures are set, then all
 * weapons are hidden and the chosen ones shown. An unknown paint or shirt leaves the present
 * texture in place, while a weapon index out of range falls back to the bat or the pistol.
 */
#include "frontend/garage/dressers/EquipmentParts.h"

#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "frontend/garage/ItemCatalogue.h"

namespace {
engine::KeyValueStore& store() { return engine::App::current().store(); }

void show(const engine::Ref<engine::Object>& o) {
    if (o) o->setActive(true);
}
}  // namespace

// dressCode hides exactly the slots listed here, so a weapon left out would stay visible after a
// change. The names are the ones describeOutfit prints.
std::vector<std::pair<const char*, engine::Ref<engine::Object>>> EquipmentParts::weapons() const {
    return {{"baseballBat", baseballBat}, {"crowbar", crowbar},       {"doubleAxe", doubleAxe},
            {"stick", stick},             {"pipe", pipe},             {"hammer", hammer},
            {"shovel", shovel},           {"sword", sword},           {"hugeAxe", hugeAxe},
            {"pistol", pistol},           {"longPistol", longPistol}, {"shotgun", shotgun},
            {"subMGun", subMGun},         {"longSubMGun", longSubMGun}, {"riffle", riffle},
            {"hybrid", hybrid},           {"sniper", sniper},         {"rocket", rocket},
            {"rocketLauncher", rocketLauncher}};
}

void EquipmentParts::dressCode(const std::string& paint, const std::string& shirt, int coldWeapon, int thermalWeapon) {
    // The prefix is added only to the stored colour. A paint passed in must already carry it:
    // "heavyred" matches on a "heavy" model, plain "red" does not.
    const std::string wornPaint = paint.empty() ? prefix_ + store().getString("bikeColor", "") : paint;
    const std::string wornShirt = shirt.empty() ? store().getString("shirtColor", "") : shirt;
    if (coldWeapon < 0) coldWeapon = store().getInt("batSelect", 0);
    if (thermalWeapon < 0) thermalWeapon = store().getInt("pistolSelect", 0);

    const int number = items::shirtNumber(wornShirt);
    // Rebuilding the name accepts only the exact spelling, so "shirt03" is refused. "shirt3" uses
    // texture index 2, provided the list is that long.
    if (bikerMat && number >= 1 && number <= items::kShirts && wornShirt == "shirt" + std::to_string(number) &&
        number <= static_cast<int>(shirts.size()))
        bikerMat->setMainTexture(shirts[static_cast<std::size_t>(number - 1)]);

    const std::pair<const char*, std::size_t> paints[] = {{"yellow", 0}, {"red", 1},   {"grey", 2},
                                                          {"blue", 3},   {"black", 4}, {"orange", 4}};
    for (const auto& [name, slot] : paints)
        if (wornPaint == prefix_ + std::string(name) && bikeMat && slot < bikeTexture.size())
            bikeMat->setMainTexture(bikeTexture[slot]);

    // Hiding comes first, since the weapon shown by an earlier call would otherwise stay beside
    // the new one.
    for (const auto& [slot, weapon] : weapons())
        if (weapon) weapon->setActive(false);
    const engine::Ref<engine::Object> melee[] = {baseballBat, crowbar, doubleAxe, stick, pipe,
                                                 hammer,      shovel,  sword,     hugeAxe};
    // Index 3 shows the stick; 0 and 9 both end at the bat.
    show(coldWeapon >= 1 && coldWeapon <= 8 ? melee[coldWeapon] : baseballBat);
    const engine::Ref<engine::Object> guns[] = {pistol, longPistol, shotgun, subMGun, longSubMGun, riffle, hybrid, sniper};
    // Handled apart because this gun is two objects and the array above ends at index 7.
    if (thermalWeapon == 8) {
        show(rocket);
        show(rocketLauncher);
    } else {
        show(thermalWeapon >= 1 && thermalWeapon <= 7 ? guns[thermalWeapon] : pistol);
    }
}

std::string EquipmentParts::describeOutfit() const {
    auto textureOf = [](const std::shared_ptr<engine::Material>& material) -> std::string {
        const engine::Texture* texture = material ? material->mainTexture() : nullptr;
        return texture ? texture->name : "none";
    };
    std::string out = "bike " + textureOf(bikeMat) + ", rider " + textureOf(bikerMat) + ", carries";
    for (const auto& [slot, weapon] : weapons())
        if (weapon && weapon->activeSelf()) out += std::string(" ") + slot;
    return out;
}
