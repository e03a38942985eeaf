/*
 * Builds the roadside and road obstacles as object trees, each returned to the caller as sole
 * owner. A shared helper names, tags, layers and places the root; each builder then adds a
 * collider, a look and the components for its behaviour. Tag and collider sit on the same object,
 * which for the car and the mine is a child and not the root. Solid boxes stop or get struck by
 * the bike, while trigger boxes let it ride through. The ramp is built by hand because its start
 * trigger must span the road wherever the ramp stands.
 */
#include "scenes/ride/ObstacleKinds.h"

#include "engine/core/Object.h"
#include "engine/media/AudioSource.h"
#include "engine/media/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "ride/bike/position_ramp.h"
#include "ride/track/Hit.h"
#include "ride/track/barrierFlew.h"
#include "ride/track/brokenCrate.h"
#include "ride/track/fireSound.h"
#include "ride/track/hideit.h"
#include "ride/track/hurdleflew.h"

namespace scenes {
namespace {
int layer(const char* name) { return engine::LayerMask::NameToLayer(name); }

// The road between its verges.
constexpr float kRoadMiddle = 2.825f;
// With the middle at 2.825 the road runs from x 0.925 to 4.725.
constexpr float kRoadWidth = 3.8f;

// Starts every kind but the ramp on the Obstacle layer at height 0; a builder needing another
// layer must set it afterwards, as the car does. The position is local, so it counts from whatever
// parent the object is later added to.
std::unique_ptr<engine::Object> standing(const char* name, const char* tag, float x, float z) {
    auto o = engine::Object::create(name);
    o->setTag(tag);
    o->setLayer(layer("Obstacle"));
    o->transform().setLocalPosition({x, 0.f, z});
    return o;
}

engine::BoxCollider& box(engine::Object& o, glm::vec3 size, bool trigger) {
    auto& collider = o.addComponent<engine::BoxCollider>();
    collider.setCenter({0.f, size.y / 2.f, 0.f});
    collider.setSize(size);
    collider.setTrigger(trigger);
    return collider;
}

// Makes a new material on each call, so two obstacles of one kind do not share a material object.
void look(engine::Object& o, const char* material) {
    o.addComponent<engine::Renderer>(std::make_shared<engine::Material>(material));
}
}  // namespace

std::unique_ptr<engine::Object> roadBarrier(float x, float z) {
    auto o = standing("barrier hurdle", "barrier", x, z);
    box(*o, {0.8f, 0.6f, 0.2f}, false);
    look(*o, "roadBarrier");
    o->addComponent<barrierFlew>();
    o->addComponent<hideit>();
    return o;
}

std::unique_ptr<engine::Object> trafficCone(float x, float z) {
    auto o = standing("trafficCone", "hurdle", x, z);
    box(*o, {0.3f, 0.75f, 0.3f}, false);
    look(*o, "trafficCone");
    o->addComponent<hurdleflew>();
    o->addComponent<hideit>();
    return o;
}

// A trigger, so the bike passes through the barrel instead of being stopped by it. The looping
// sound is kept from starting on its own.
std::unique_ptr<engine::Object> fireBarrel(float x, float z) {
    auto o = standing("fireBarrel", "barrel", x, z);
    box(*o, {0.4f, 0.6f, 0.4f}, true);
    look(*o, "barrel");
    auto& crackle = o->addComponent<engine::AudioSource>();
    crackle.setClip(engine::AudioClip{"fireBurning", 4.f});
    crackle.setLoop(true);
    crackle.setPlayOnAwake(false);
    o->addComponent<fireSound>();
    engine::Object& flames = o->createChild("fire");
    // 0.6 is the height of the box, which puts the flames at the barrel's top.
    flames.transform().setLocalPosition({0.f, 0.6f, 0.f});
    flames.addComponent<engine::ParticleSystem>();
    o->addComponent<hideit>();
    return o;
}

std::unique_ptr<engine::Object> woodCrate(float x, float z) {
    auto o = standing("woodCrate", "Untagged", x, z);
    box(*o, {0.6f, 0.7f, 0.6f}, true);
    look(*o, "woodCrate");
    o->addComponent<Hit>();
    o->addComponent<hideit>();
    return o;
}

// The root has no collider of its own; each piece carries a solid box and a rigid body, so the
// pieces move separately.
std::unique_ptr<engine::Object> brokenCrates(float x, float z) {
    auto o = standing("brokenCrates", "Untagged", x, z);
    for (int i = 0; i < 3; ++i) {
        engine::Object& piece = o->createChild("cratePiece" + std::to_string(i + 1));
        // Spreads the pieces along a diagonal: (0, 0), (0.3, 0.4) and (0.6, 0.8) in x and z, each
        // starting 0.2 above the road.
        piece.transform().setLocalPosition({0.3f * static_cast<float>(i), 0.2f, 0.4f * static_cast<float>(i)});
        box(piece, {0.25f, 0.2f, 0.25f}, false);
        look(piece, "woodCrate");
        auto& body = piece.addComponent<engine::Rigidbody>();
        body.setMass(5.f);
        body.setDrag(1.5f);
        piece.addComponent<brokenCrate>();
    }
    o->addComponent<hideit>();
    return o;
}

std::unique_ptr<engine::Object> concreteBlock(float x, float z) {
    auto o = standing("concreteBlock", "newLevelHurdle", x, z);
    box(*o, {0.6f, 0.6f, 0.6f}, false);
    look(*o, "concrete");
    o->addComponent<hideit>();
    return o;
}

std::unique_ptr<engine::Object> parkedCar(float x, float z) {
    auto o = standing("trafficCar", "Untagged", x, z);
    // Replaces the Obstacle layer given by the helper; the body below needs the same layer set,
    // since it holds the collider.
    o->setLayer(layer("Traffic"));
    engine::Object& body = o->createChild("CarBody");
    body.setTag("car");
    body.setLayer(layer("Traffic"));
    box(body, {0.8f, 0.7f, 1.8f}, false);
    look(body, "trafficCar");
    o->addComponent<hideit>();
    return o;
}

// The size changes only the name and the tag; collider and look are the same for both. The tag
// that tells them apart is on the model child, and the root stays untagged.
std::unique_ptr<engine::Object> roadMine(float x, float z, bool small) {
    auto o = standing(small ? "smallMine" : "mine", "Untagged", x, z);
    // What a blast leaves, then the mine itself.
    engine::Object& wreck = o->createChild("mineWreck");
    look(wreck, "mineWreck");
    // Hidden from the start, so that only the intact model shows.
    wreck.setActive(false);
    engine::Object& mine = o->createChild("mineModel");
    mine.setTag(small ? "smallMine" : "Mine");
    mine.setLayer(layer("Obstacle"));
    box(mine, {0.4f, 1.2f, 0.4f}, false);
    look(mine, "mine");
    o->addComponent<hideit>();
    return o;
}

std::unique_ptr<engine::Object> makeRamp(float x, float z) {
    auto root = engine::Object::create("Ramp");
    root->setLayer(layer("Obstacle"));
    root->transform().setLocalPosition({x, 0.f, z});

    // A low deck the wheels roll onto; the bike's frame rides above it.
    engine::Object& deck = root->createChild("rampDeck");
    deck.setLayer(layer("Obstacle"));
    auto& surface = deck.addComponent<engine::BoxCollider>();
    // The deck reaches from z 0 to 3 and from the road up to 0.12, so the root's position is the
    // middle of its near edge.
    surface.setCenter({0.f, 0.06f, 1.5f});
    surface.setSize({1.2f, 0.12f, 3.f});
    look(deck, "ramp");

    engine::Object& start = root->createChild("rampStart");
    start.setTag("rampStart");
    // Taking x off cancels the root's own offset: a ramp at 1.46 gets 1.365, which lands the
    // trigger on 2.825 again. This holds only while the ramp is neither turned nor shifted
    // sideways after it is built.
    start.transform().setLocalPosition({kRoadMiddle - x, 0.f, -2.f});
    auto& trigger = start.addComponent<engine::BoxCollider>();
    trigger.setCenter({0.f, 1.f, 0.f});
    // Spans the whole road, so a bike in any lane crosses it about 2 m before the deck.
    trigger.setSize({kRoadWidth, 2.f, 0.5f});
    trigger.setTrigger(true);

    engine::Object& marker = root->createChild("rampMarker");
    marker.transform().setLocalPosition({0.f, 0.f, -1.f});
    marker.addComponent<position_ramp>();
    return root;
}

}  // namespace scenes
