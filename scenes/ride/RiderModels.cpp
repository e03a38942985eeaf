#include "scenes/ride/RiderModels.h"

#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/media/Animation.h"
#include "engine/media/AudioSource.h"
#include "engine/media/ParticleSystem.h"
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
constexpr Clip kRiderClips[] = {
    {"idle", 2.f, engine::WrapMode::Loop},         {"drive-loop", 1.f, engine::WrapMode::Loop},
    {"drive-boost", 1.f, engine::WrapMode::Loop},  {"drive-hit2", 1.f, engine::WrapMode::Once},
    {"brake", 1.2f, engine::WrapMode::ClampForever}, {"kick", 0.9f, engine::WrapMode::Once},
    {"punch", 0.9f, engine::WrapMode::Once},       {"death", 1.5f, engine::WrapMode::ClampForever},
    {"survive", 2.55f, engine::WrapMode::ClampForever}, {"unstable", 0.8f, engine::WrapMode::Once},
    {"extra-stop", 1.5f, engine::WrapMode::ClampForever},
};

constexpr const char* kPaints[] = {"yellow", "red", "grey", "blue", "black"};

engine::AudioSource& source(engine::Object& o, const char* clip, float length, bool loop, bool playOnAwake) {
    auto& s = o.addComponent<engine::AudioSource>();
    s.setClip(engine::AudioClip{clip, length});
    s.setLoop(loop);
    s.setPlayOnAwake(playOnAwake);
    return s;
}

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
    controls.ragdollprefab = kRagdoll;
    controls.deathSound = {"riderDeath", 1.2f};
    controls.kickSound = {"kickSwing", 0.3f};
    controls.hitgrunt = {"hitGrunt", 0.4f};
    controls.grunt = {"grunt", 0.4f};
    controls.hurdleHit = {"hurdleHit", 0.5f};
    controls.hitSound = {"kickHit", 0.4f};
    for (int i = 1; i <= 10; ++i) controls.shirts.push_back({"shirt" + std::to_string(i), 512, 512});
    for (const char* paint : kPaints) controls.bikeTexture.push_back({bikeModel + paint, 1024, 1024});
    const std::string who = bikeModel + "Rider" + std::to_string(rider);
    controls.bikerMat = std::make_shared<engine::Material>(who + "BikerMat");
    controls.bikeMat = std::make_shared<engine::Material>(who + "BikeMat");
    controls.bikerMat->setMainTexture({"shirt1", 512, 512});
    controls.bikeMat->setMainTexture({bikeModel + "yellow", 1024, 1024});

    root->createChild("biker-v3").addComponent<engine::Renderer>(controls.bikerMat);
    root->createChild("bike_crb").addComponent<engine::Renderer>(controls.bikeMat);
    engine::Object* bone = root.get();
    for (const char* name : {"Root_Bone", "Bip01", "Bip01 Pelvis", "Bip01 Spine", "Bip01 Spine1", "Weapons"})
        bone = &bone->createChild(name);
    // The model faces backward until the bike turns it: its +x is the road's -x.
    root->createChild("hand").transform().setLocalPosition({0.28f, 0.95f, -0.25f});
    root->createChild("leg").transform().setLocalPosition({-0.2f, 0.45f, 0.f});
    source(root->createChild("raceSound"), "bikeRace", 1.f, true, true);
    engine::Object& ramp = root->createChild("rampSound");
    source(ramp, "bikeAir", 1.f, true, true);
    ramp.setActive(false);
    flame(*root, "nitroLeft", {0.12f, 0.45f, 1.1f});
    flame(*root, "nitroRight", {-0.12f, 0.45f, 1.1f});
    return root;
}

// The thrown rider: a bone that flies, and the skin that takes the shirt.
std::unique_ptr<engine::Object> ragdoll() {
    auto root = engine::Object::create("ragdoll");
    engine::Object& bone = root->createChild("Bip01");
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
        const std::string bikeModel = index < 2 ? "heavy" : "harley";
        const int rider = index % 2 + 1;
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
