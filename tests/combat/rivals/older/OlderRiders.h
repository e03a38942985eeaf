/*
 * Builds a rider as a detached object tree and hands it over with pointers to the parts a driver
 * needs. A test calls bike(), adds its driver to the root, copies the other pointers it needs into
 * the driver's fields, and only then moves the root into engine::spawn. looks() supplies textures
 * for a driver to paint with, while look() and clips() read back from the spawned rider what was
 * painted and what is playing. Both find their parts by the child names set in bike(), so a
 * renamed child must change in both places.
 */
#pragma once
// Test riders for the ride scene: a physics bike with the rider model "opponentFatguy" (its clips,
// both mesh sets and, asked for, its kick), beside the player's bike; the older drivers are added
// to it by each test, as a scene would carry them.
#include <memory>
#include <string>
#include <vector>

#include "combat/rivals/knockOutControl.h"
#include "engine/core/Object.h"
#include "engine/media/Animation.h"
#include "engine/media/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace olderriders {

// root owns the whole tree. The other three point into it and are usable only while it lives.
struct Bike {
    std::unique_ptr<engine::Object> root;
    engine::Object* com;
    engine::WheelCollider* wheel;
    engine::Object* model;
};

inline constexpr const char* kMeshes[] = {"biker_fat-01", "bike_body", "biker-v3", "bike_crb"};

// A rider bike named `name` at `at`; `withKick` puts the rival kick on its model.
inline Bike bike(const std::string& name, const glm::vec3& at, bool withKick = false) {
    Bike b;
    b.root = engine::Object::create(name);
    engine::Object& root = *b.root;
    root.setLayer(engine::LayerMask::NameToLayer("Rival"));
    root.transform().setLocalPosition(at);
    auto& body = root.addComponent<engine::Rigidbody>();
    body.setMass(100.f);
    body.setDrag(0.125f);
    body.setConstraints(engine::Rigidbody::FreezePositionX | engine::Rigidbody::FreezeRotation);
    auto& frame = root.addComponent<engine::BoxCollider>();
    frame.setCenter({0.f, 0.75f, -0.1f});
    frame.setSize({0.2f, 0.6f, 2.f});
    root.addComponent<engine::AudioSource>().setPlayOnAwake(false);
    engine::Object& rear = root.createChild("wheel_r");
    // With the root at y 0.05 the hub is at 0.525, and the 0.33 radius plus 0.2 of suspension come
    // to 0.53, enough to reach y = 0.
    rear.transform().setLocalPosition({0.f, 0.475f, -1.09f});
    b.wheel = &rear.addComponent<engine::WheelCollider>();
    b.wheel->setRadius(0.33f);
    b.wheel->setSuspensionDistance(0.2f);
    b.com = &root.createChild("com");
    b.com->transform().setLocalPosition({0.f, 0.35f, -0.1f});
    b.model = &root.createChild("opponentFatguy");
    b.model->setLayer(root.layer());
    b.model->transform().setLocalPosition({0.f, 0.4f, 0.f});
    auto& clips = b.model->addComponent<engine::Animation>();
    clips.setPlayAutomatically(false);
    const std::pair<const char*, float> kClips[] = {{"mount-bike", 1.2f}, {"drive-loop", 1.f}, {"race", 1.f},
                                                    {"crash", 1.2f},      {"unstable", 0.8f},  {"survive", 2.5f},
                                                    {"idle boost", 1.f}, {"attack", 0.9f},    {"punch", 0.9f}};
    // Even "crash" loops, so no clip ends by itself: it plays until a driver starts another.
    for (const auto& [clip, length] : kClips)
        clips.addClip(engine::AnimationClip{clip, length, engine::WrapMode::Loop, {}});
    // Each mesh gets a material of its own, so painting one leaves the others as they were.
    for (const char* mesh : kMeshes)
        b.model->createChild(mesh).addComponent<engine::Renderer>(std::make_shared<engine::Material>(mesh));
    if (withKick) {
        engine::Object& leg = b.model->createChild("leg");
        auto& kick = b.model->addComponent<knockOutControl>();
        kick.itself = b.model;
        kick.opponent = b.model;
        kick.leg = &leg;
    }
    return b;
}

// Numbered from 1: "pacePaint" gives pacePaint1 to pacePaint5.
inline std::vector<engine::Texture> looks(const std::string& kind) {
    std::vector<engine::Texture> out;
    for (int i = 1; i <= 5; ++i) out.push_back({kind + std::to_string(i), 64, 64});
    return out;
}

// The model, the mesh and its main texture must all exist, so call it once a driver has painted
// the rider.
inline const std::string& look(engine::Object& rider, const char* model, const char* mesh) {
    return rider.findChild(model)->findChild(mesh)->getComponent<engine::Renderer>()->material().mainTexture()->name;
}

// Serves the tall look too, since bike() puts an Animation on this model alone.
inline engine::Animation& clips(engine::Object& rider) { return *rider.findChild("opponentFatguy")->getComponent<engine::Animation>(); }

}  // namespace olderriders
