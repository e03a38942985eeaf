#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Texture.h"

namespace engine {
class Material;
class Object;
}  // namespace engine

// What an equipment dresser puts on its bike-and-rider model: the paint texture on the bike, the
// shirt texture on the rider and exactly one melee weapon and one gun. The four dressers share it
// and differ only in the prefix of their paint names. Any slot may be empty; an empty one is skipped.
class EquipmentParts {
public:
    virtual ~EquipmentParts() = default;

    // Shirt1 first.
    std::vector<engine::Texture> shirts;
    // Yellow, red, grey, blue, and one shared by black and orange.
    std::vector<engine::Texture> bikeTexture;
    std::shared_ptr<engine::Material> bikerMat;
    std::shared_ptr<engine::Material> bikeMat;
    // Melee weapons by "batSelect".
    engine::Ref<engine::Object> baseballBat, crowbar, doubleAxe, stick, pipe, hammer, shovel, sword, hugeAxe;
    // Guns by "pistolSelect"; gun 8 is the pair rocket and rocketLauncher.
    engine::Ref<engine::Object> pistol, longPistol, shotgun, subMGun, longSubMGun, riffle, hybrid, sniper;
    engine::Ref<engine::Object> rocket, rocketLauncher;

    // An empty paint is the prefix followed by "bikeColor", an empty shirt "shirtColor", a negative
    // weapon index the stored "batSelect" or "pistolSelect".
    void dressCode(const std::string& paint, const std::string& shirt, int coldWeapon, int thermalWeapon);
    // "bike heavyyellow, rider shirt1, carries baseballBat pistol": the textures worn and the
    // weapon slots shown.
    std::string describeOutfit() const;

protected:
    explicit EquipmentParts(const char* paintPrefix) : prefix_(paintPrefix) {}
    EquipmentParts(const EquipmentParts&) = default;

private:
    // Every weapon slot with its name.
    std::vector<std::pair<const char*, engine::Ref<engine::Object>>> weapons() const;

    const char* prefix_;
};
