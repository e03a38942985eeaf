/*
 * Registers builders for the four rider-on-bike models, the thrown ragdoll and ten shirt textures,
 * so that other code can ask for them by path or key. A model is built from the root down: clips,
 * collider and controls first, then meshes, then a chain of spine bones that the weapons and both
 * arms hang from. The controls and the mesh renderers are handed the same materials. Weapons,
 * flames and the ramp sound start inactive and wait for other code to switch them on.
 */
#include "scenes/ride/RiderModels.h"

#include <iterator>
#include <memory>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/media/Animation.h"
#include "engine/media/AudioSource.h"
#include "engine/media/ParticleSystem.h"
#include "engine/media/Trail.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "ride/bike/heavyBikeTurnControls.h"

namespace scenes {
namespace {

// The rider's clips with their lengths (seconds): riding loops, the rest play once.
struct Clip {
    const char* name;
    float length;
    engine::WrapMode mode;
};
// The three riding loops repeat. Brake, death, survive and extra-stop clamp, so their last pose
// holds until another clip takes over. The names are the keys by which clips are asked for, so a
// renamed clip must be renamed where it is used too, as in the controls' kick and punch.
constexpr Clip kRiderClips[] = {
    {"idle", 2.f, engine::WrapMode::Loop},         {"drive-loop", 1.f, engine::WrapMode::Loop},
    {"drive-boost", 1.f, engine::WrapMode::Loop},  {"drive-hit2", 1.f, engine::WrapMode::Once},
    {"brake", 1.2f, engine::WrapMode::ClampForever}, {"drive-kick2", 0.9f, engine::WrapMode::Once},
    {"drive-kick1", 0.9f, engine::WrapMode::Once}, {"death", 1.5f, engine::WrapMode::ClampForever},
    {"survive", 2.55f, engine::WrapMode::ClampForever}, {"unstable", 0.8f, engine::WrapMode::Once},
    {"extra-stop", 1.5f, engine::WrapMode::ClampForever},
    // Melee swings to either side, and shots at five angles with a pistol grip or a rifle.
    {"atk_cold_L_axe", 0.83f, engine::WrapMode::Once}, {"atk_cold_R_axe", 0.83f, engine::WrapMode::Once},
    {"atk_cold_L_stick", 0.7f, engine::WrapMode::Once}, {"atk_cold_R_stick", 0.7f, engine::WrapMode::Once},
    {"atk_qiang_LL_90", 0.6f, engine::WrapMode::Once}, {"atk_qiang_LL_45", 0.6f, engine::WrapMode::Once},
    {"atk_qiang_LF_00", 0.6f, engine::WrapMode::Once}, {"atk_qiang_LR_45", 0.6f, engine::WrapMode::Once},
    {"atk_qiang_LR_90", 0.6f, engine::WrapMode::Once}, {"atk_riffle_LL_90", 0.7f, engine::WrapMode::Once},
    {"atk_riffle_LL_45", 0.7f, engine::WrapMode::Once}, {"atk_riffle_LF_00", 0.7f, engine::WrapMode::Once},
    {"atk_riffle_LR_45", 0.7f, engine::WrapMode::Once}, {"atk_riffle_LR_90", 0.7f, engine::WrapMode::Once},
};

// The weapons in the rider's hands, by their index in the stat tables; the two-bladed melee
// weapons leave a trail per blade.
constexpr const char* kMeleeModels[] = {"baseball_bat_L", "crowbar_L", "doubleaxe_L", "Stick_L", "pipe_L",
                                        "Hammer_L", "shovel_L", "Twin_sword_L", "Axe_L"};
// Runs in step with kMeleeModels: weapons() reads both with the same index, so a weapon added
// there needs its entry here at the same place.
constexpr bool kTwoBlades[] = {false, false, true, false, false, true, false, false, true};
constexpr const char* kGunModels[] = {"SM_Wep_Revolver_01", "SM_Wep_Pistol_01", "ShotGun_L",
                                      "SM_Wep_SubMGun_01",  "SM_Wep_SubMGun_03", "Riffle_L",
                                      "SM_Wep_Hybrid_01",   "SM_Wep_SniperRifle_01", "rocketLancher"};

// Each name is appended to the bike model to form a texture key, so "heavy" and "red" give
// "heavyred". The order fixes the index of each paint in the controls' bikeTexture.
constexpr const char* kPaints[] = {"yellow", "red", "grey", "blue", "black"};

// The two flags are independent: "bikeIdle" passes true and false, so it loops but does not start
// by itself, while "bikeRace" passes true twice and does both.
engine::AudioSource& source(engine::Object& o, const char* clip, float length, bool loop, bool playOnAwake) {
    auto& s = o.addComponent<engine::AudioSource>();
    s.setClip(engine::AudioClip{clip, length});
    s.setLoop(loop);
    s.setPlayOnAwake(playOnAwake);
    return s;
}

// The renderer gets a material of its own named by look, so a change to one weapon's material
// leaves the others alone.
engine::Object& held(engine::Object& holder, const char* name, const std::string& look) {
    engine::Object& o = holder.createChild(name);
    o.addComponent<engine::Renderer>(std::make_shared<engine::Material>(look));
    o.setActive(false);  // the combat controller shows the equipped one
    return o;
}

// The trail sits 0.45 up the weapon and starts hidden, so showing the weapon is not by itself
// meant to draw a streak; each one lasts 0.2 seconds.
void swingTrail(engine::Object& weapon, const char* name) {
    engine::Object& o = weapon.createChild(name);
    o.transform().setLocalPosition({0.f, 0.45f, 0.f});
    auto& trail = o.addComponent<engine::Trail>();
    trail.time = 0.2f;
    trail.startWidth = 0.08f;
    trail.hide();
}

// The spine's weapon holders: melee weapons with their trails, guns with their muzzle flashes.
void weapons(engine::Object& spine) {
    engine::Object& holders = spine.createChild("Weapons");
    engine::Object& melee = holders.createChild("Weapons_L_01");
    for (std::size_t i = 0; i < std::size(kMeleeModels); ++i) {
        engine::Object& weapon = held(melee, kMeleeModels[i], kMeleeModels[i]);
        if (kTwoBlades[i]) {
            swingTrail(weapon, "Trail_Left");
            swingTrail(weapon, "Trail_Right");
        } else {
            swingTrail(weapon, "Trail");
        }
    }
    engine::Object& guns = holders.createChild("Weapons_L_02");
    for (const char* name : kGunModels) {
        engine::Object& gun = held(guns, name, name);
        engine::Object& flash = gun.createChild("muzzleFlash");
        // The flash sits ahead of the grip and is a single 0.1 second burst that neither loops nor
        // starts on awake, so each shot has to play it.
        flash.transform().setLocalPosition({0.f, 0.05f, 0.35f});
        auto& particles = flash.addComponent<engine::ParticleSystem>();
        particles.loop = false;
        particles.playOnAwake = false;
        particles.duration = 0.1f;
        particles.startLifetime = 0.1f;
        particles.emissionRate = 100.f;
    }
    // The launcher is looked up by name and used without a null test, so "rocketLancher" must stay
    // in kGunModels with this spelling. The rocket goes through held() as well and is therefore
    // inactive in its own right: showing the launcher does not show it.
    held(*guns.findChild("rocketLancher"), "Rocket", "rocket").transform().setLocalPosition({0.f, 0.05f, 0.4f});
}

// An arm down to the hand, whose ray object faces across the road: the model faces backward until
// the bike turns it, so its +x is the road's -x.
void arm(engine::Object& spine, char side) {
    // Both arms share one neck: the call for 'L' creates it and the call for 'R' finds it again.
    engine::Object* bone = spine.findChild("Bip01 Neck");
    if (!bone) bone = &spine.createChild("Bip01 Neck");
    // Every bone becomes the parent of the next, so bone ends at the hand, named for example
    // "Bip01 L Hand".
    for (const char* part : {"Clavicle", "UpperArm", "Forearm", "Hand"})
        bone = &bone->createChild(std::string("Bip01 ") + side + " " + part);
    const bool left = side == 'L';
    engine::Object& ray = bone->createChild(left ? "left raycast" : "right raycast");
    ray.transform().setLocalPosition({left ? 0.2f : -0.2f, 0.95f, -0.25f});
    // A turn of +90 degrees about y takes forward +z to +x, so the left ray looks along the
    // model's +x and the right one, at -90, along its -x. Swapping the signs would make each ray
    // look through the rider to the other side.
    ray.transform().setLocalRotation(glm::angleAxis(glm::radians(left ? 90.f : -90.f), glm::vec3(0.f, 1.f, 0.f)));
}

// Starts inactive, so a nitro flame burns only once its object is switched on.
engine::ParticleSystem& flame(engine::Object& parent, const char* name, glm::vec3 at) {
    engine::Object& o = parent.createChild(name);
    o.transform().setLocalPosition(at);
    auto& particles = o.addComponent<engine::ParticleSystem>();
    particles.duration = 1.f;
    particles.startLifetime = 0.3f;
    particles.emissionRate = 60.f;
    o.setActive(false);
    return particles;
}

// One rider on one bike model: meshes, ray origins, sounds, flames and every clip the ride plays.
std::unique_ptr<engine::Object> riderModel(const std::string& bikeModel, int rider) {
    auto root = engine::Object::create("RiderModel");
    root->setLayer(engine::LayerMask::NameToLayer("Player"));
    auto& clips = root->addComponent<engine::Animation>();
    clips.setPlayAutomatically(false);
    for (const Clip& c : kRiderClips) clips.addClip(engine::AnimationClip{c.name, c.length, c.mode, {}});
    source(*root, "bikeIdle", 2.f, true, false);
    auto& body = root->addComponent<engine::CapsuleCollider>();
    body.setCenter({0.f, 0.95f, 0.f});
    body.setRadius(0.2f);
    body.setHeight(0.8f);

    auto& controls = root->addComponent<heavyBikeTurnControls>();
    // The same constant registers the ragdoll in registerRiderModels(), which keeps this path and
    // the template in step.
    controls.ragdollprefab = kRagdoll;
    // The numbers run against the order one might expect: the kick plays "drive-kick2" and the
    // punch "drive-kick1". Both must be names in kRiderClips.
    controls.kick = "drive-kick2";
    controls.punch = "drive-kick1";
    controls.deathSound = {"riderDeath", 1.2f};
    controls.kickSound = {"kickSwing", 0.3f};
    controls.hitgrunt = {"hitGrunt", 0.4f};
    controls.grunt = {"grunt", 0.4f};
    controls.hurdleHit = {"hurdleHit", 0.5f};
    controls.hitSound = {"kickHit", 0.4f};
    // Keys count from 1 but the list from 0, so shirts[0] is "shirt1" and shirts[9] is "shirt10".
    for (int i = 1; i <= 10; ++i) controls.shirts.push_back({"shirt" + std::to_string(i), 512, 512});
    for (const char* paint : kPaints) controls.bikeTexture.push_back({bikeModel + paint, 1024, 1024});
    // Gives each model its own material names, such as "heavyRider2BikeMat" for the second rider
    // on the first bike.
    const std::string who = bikeModel + "Rider" + std::to_string(rider);
    controls.bikerMat = std::make_shared<engine::Material>(who + "BikerMat");
    controls.bikeMat = std::make_shared<engine::Material>(who + "BikeMat");
    // The starting looks are the first entries of shirts and bikeTexture, so index 0 matches what
    // the rider wears before anything is chosen.
    controls.bikerMat->setMainTexture({"shirt1", 512, 512});
    controls.bikeMat->setMainTexture({bikeModel + "yellow", 1024, 1024});

    root->createChild("biker-v3").addComponent<engine::Renderer>(controls.bikerMat);
    root->createChild("bike_crb").addComponent<engine::Renderer>(controls.bikeMat);
    // Walks down from the root, making each bone the child of the one before. After the loop spine
    // is "Bip01 Spine1", which the weapons and arms need as their parent.
    engine::Object* spine = root.get();
    for (const char* name : {"Root_Bone", "Bip01", "Bip01 Pelvis", "Bip01 Spine", "Bip01 Spine1"})
        spine = &spine->createChild(name);
    weapons(*spine);
    arm(*spine, 'L');
    arm(*spine, 'R');
    // The punch leaves the left hand toward the road's -x, the kick the right foot toward +x.
    root->createChild("hand").transform().setLocalPosition({0.2f, 0.95f, -0.25f});
    root->createChild("leg").transform().setLocalPosition({-0.1f, 0.6f, 0.f});
    source(root->createChild("raceSound"), "bikeRace", 1.f, true, true);
    engine::Object& ramp = root->createChild("rampSound");
    source(ramp, "bikeAir", 1.f, true, true);
    // Both riding sounds loop and are set to play on awake, but this object is switched off at
    // once, so only the race sound is active at the start.
    ramp.setActive(false);
    flame(*root, "nitroLeft", {0.12f, 0.45f, 1.1f});
    flame(*root, "nitroRight", {-0.12f, 0.45f, 1.1f});
    return root;
}

// The thrown rider: a bone that flies, and the skin that takes the shirt.
std::unique_ptr<engine::Object> ragdoll() {
    auto root = engine::Object::create("ragdoll");
    engine::Object& bone = root->createChild("Bip01");
    // The body is on the bone and not on the root, so physics moves the bone while the root stays
    // where it was placed.
    auto& body = bone.addComponent<engine::Rigidbody>();
    body.setMass(60.f);
    body.setDrag(0.5f);
    auto& capsule = bone.addComponent<engine::CapsuleCollider>();
    capsule.setRadius(0.15f);
    capsule.setHeight(1.4f);
    auto& skin = root->createChild("biker-v3").addComponent<engine::Renderer>(std::make_shared<engine::Material>("ragdollSkin"));
    skin.material().setMainTexture({"shirt1", 512, 512});
    return root;
}

}  // namespace

void registerRiderModels() {
    int index = 0;
    for (const char* path : kRiderModels) {
        // Must follow the order of kRiderModels: indices 0 and 1 are "heavy" with riders 1 and 2,
        // indices 2 and 3 "harley" with riders 1 and 2. A reordered path list would register the
        // wrong bike under a path.
        const std::string bikeModel = index < 2 ? "heavy" : "harley";
        const int rider = index % 2 + 1;
        // The values are captured by copy, since the builder can run after this loop's variables
        // are gone.
        engine::Resources::registerTemplate(path, [bikeModel, rider] { return riderModel(bikeModel, rider); });
        ++index;
    }
    engine::Resources::registerTemplate(kRagdoll, ragdoll);
    // The shirts by their keys, for riders that load them by name.
    for (int i = 1; i <= 10; ++i) {
        const std::string key = "shirt" + std::to_string(i);
        engine::Resources::registerAsset<engine::Texture>(key, engine::Texture{key, 512, 512});
    }
}

}  // namespace scenes
