/*
 * Builds the GarageRoot tree for the lobby: a stand, four bike-and-rider models, five hidden props
 * and the manager that receives the models. The model template does the shared work, so its calls
 * differ only in dresser class, name and paints. The tree owns the objects, while dressers and
 * manager hold references to them. The root has no parent, and ShopPlaneLinks relies on that and
 * on its name to find the props.
 */
#include "scenes/GarageShowcase.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/media/Animation.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "frontend/garage/dressers/ClassicBikeEquipmentController.h"
#include "frontend/garage/dressers/ClassicBikeTallRiderEquipmentController.h"
#include "frontend/garage/dressers/EquipmentController.h"
#include "frontend/garage/GarageManager.h"
#include "frontend/garage/dressers/SuperBikeEquipmentController.h"
#include "frontend/garage/dressers/SuperBikeFatRiderEquipmentController.h"
#include "scenes/GarageItems.h"

namespace scenes {
namespace {

struct Clip {
    const char* name;
    float length;
};
// The idle clips, then the two weapon show-offs.
constexpr Clip kShowcaseClips[] = {
    {"drive-kick1", 1.4f},     {"drive-kick2", 1.4f},      {"atk_cold_R_axe", 1.2f}, {"atk_cold_L_axe", 1.2f},
    {"atk_cold_R_stick", 1.1f}, {"atk_cold_L_stick", 1.1f}, {"atk_show_01", 2.f},     {"atk_show_02", 2.f},
};

constexpr const char* kPaintSlots[] = {"yellow", "red", "grey", "blue"};

// Gives each clip just a name and a length. With automatic play off a clip runs only when it is
// started, and then once.
engine::Animation& clips(engine::Object& model) {
    auto& animation = model.addComponent<engine::Animation>();
    animation.setPlayAutomatically(false);
    for (const Clip& c : kShowcaseClips) animation.addClip(engine::AnimationClip{c.name, c.length, engine::WrapMode::Once, {}});
    return animation;
}

// One weapon object in the rider's hands; its name keeps it apart from the garage's item buttons.
engine::Ref<engine::Object> weapon(engine::Object& hands, const char* slot) {
    // Each weapon has its own material named after its slot, such as crowbarMat on Weapon_crowbar.
    // The hands object owns the weapon; the returned reference is for the dresser's field.
    engine::Object& o = hands.createChild(std::string("Weapon_") + slot);
    o.addComponent<engine::Renderer>(std::make_shared<engine::Material>(std::string(slot) + "Mat"));
    return &o;
}

// A bike-and-rider model: bike and rider meshes with their materials, every weapon, the clips.
template <class Dresser>
std::unique_ptr<engine::Object> model(const std::string& name, const std::string& prefix, const char* sharedPaint) {
    auto root = engine::Object::create(name);
    root->transform().setPosition(kShowcaseStand);
    clips(*root);
    root->addComponent<EquipmentController>();
    Dresser& dresser = root->addComponent<Dresser>();
    for (int i = 1; i <= 10; ++i) dresser.shirts.push_back({"shirt" + std::to_string(i), 512, 512});
    for (const char* paint : kPaintSlots) dresser.bikeTexture.push_back({prefix + paint, 1024, 1024});
    // The model's own extra paint comes after the four slots, so a heavy bike has heavyyellow,
    // heavyred, heavygrey, heavyblue and then heavyblack at index 4.
    dresser.bikeTexture.push_back({prefix + sharedPaint, 1024, 1024});
    // Dresser and renderer share each material, so a texture set through the dresser's pointer
    // shows on the mesh. The starting textures come from front(), so shirts and bikeTexture have
    // to be filled before this; a harley model starts with shirt1 and harleyyellow.
    dresser.bikerMat = std::make_shared<engine::Material>(name + "BikerMat");
    dresser.bikeMat = std::make_shared<engine::Material>(name + "BikeMat");
    dresser.bikerMat->setMainTexture(dresser.shirts.front());
    dresser.bikeMat->setMainTexture(dresser.bikeTexture.front());
    root->createChild("biker").addComponent<engine::Renderer>(dresser.bikerMat);
    root->createChild("bike").addComponent<engine::Renderer>(dresser.bikeMat);

    // Each model gets its own set of weapons, with one dresser field for each, and all of them are
    // left active here.
    engine::Object& hands = root->createChild("Weapons");
    dresser.baseballBat = weapon(hands, "baseballBat");
    dresser.crowbar = weapon(hands, "crowbar");
    dresser.doubleAxe = weapon(hands, "doubleAxe");
    dresser.stick = weapon(hands, "stick");
    dresser.pipe = weapon(hands, "pipe");
    dresser.hammer = weapon(hands, "hammer");
    dresser.shovel = weapon(hands, "shovel");
    dresser.sword = weapon(hands, "sword");
    dresser.hugeAxe = weapon(hands, "hugeAxe");
    dresser.pistol = weapon(hands, "pistol");
    dresser.longPistol = weapon(hands, "longPistol");
    dresser.shotgun = weapon(hands, "shotgun");
    dresser.subMGun = weapon(hands, "subMGun");
    dresser.longSubMGun = weapon(hands, "longSubMGun");
    dresser.riffle = weapon(hands, "riffle");
    dresser.hybrid = weapon(hands, "hybrid");
    dresser.sniper = weapon(hands, "sniper");
    dresser.rocket = weapon(hands, "rocket");
    dresser.rocketLauncher = weapon(hands, "rocketLauncher");
    return root;
}

engine::Object& prop(engine::Object& parent, const char* name, glm::vec3 offset) {
    engine::Object& o = parent.createChild(name);
    // The stand's place is added in because neither parent is given a position of its own. The
    // cold weapon prop with offset {1.8, 0, 0.6} ends up at {3.79, 16.302, 103.22}.
    o.transform().setPosition(kShowcaseStand + offset);
    o.addComponent<engine::Renderer>(std::make_shared<engine::Material>(std::string(name) + "Mat"));
    o.setActive(false);  // the tabs show them
    return o;
}

}  // namespace

std::unique_ptr<engine::Object> garageRoot() {
    auto root = engine::Object::create("GarageRoot");
    engine::Object& stand = root->createChild("Stand");
    stand.transform().setPosition(kShowcaseStand);
    stand.addComponent<engine::Renderer>(std::make_shared<engine::Material>("StandMat"));

    // In grid order: bike b with rider r at r + b * 2. All start shown, so every dresser is made
    // with the scene; the manager below them then shows only the equipped one.
    std::vector<engine::Ref<engine::Object>> grid;
    // With the classic bike as b = 1 and the fat rider as r = 1, their model is 1 + 1 * 2 = 3, the
    // last entry. Reordering these calls would change which model an index means. addChild hands
    // ownership to the root, and the grid keeps references only.
    grid.emplace_back(&root->addChild(model<SuperBikeEquipmentController>("SuperBike_TallRider", "heavy", "black")));
    grid.emplace_back(&root->addChild(model<SuperBikeFatRiderEquipmentController>("SuperBike_FatRider", "heavy", "black")));
    grid.emplace_back(
        &root->addChild(model<ClassicBikeTallRiderEquipmentController>("ClassicBike_TallRider", "harley", "orange")));
    grid.emplace_back(&root->addChild(model<ClassicBikeEquipmentController>("ClassicBike_FatRider", "harley", "orange")));

    engine::Object& props = root->createChild("ShowcaseProps");
    // The links search for these names under the root, one prop for each of the tabs' model
    // vectors.
    prop(props, garage::kBikesModel, {0.f, -0.05f, 0.f});
    prop(props, garage::kColdWeaponModel, {1.8f, 0.f, 0.6f});
    prop(props, garage::kThermalWeaponModel, {-1.8f, 0.f, 0.6f});
    prop(props, garage::kRidersModel, {0.f, 3.f, 0.f});
    prop(props, garage::kSalesModel, {1.5f, 0.f, -0.8f});

    // The manager gets its list and default position only after addComponent has returned, so its
    // set-up cannot count on them before that.
    GarageManager& manager = root->createChild("GarageManager").addComponent<GarageManager>();
    manager._3dWeaponList = std::move(grid);
    manager.defaultPos = kShowcaseStand;
    return root;
}

}  // namespace scenes
