/*
 * Builds the missile pickup, the magnet and the coin groups as object trees and returns them to
 * the caller, who owns them and puts them into the scene. Each one pairs trigger colliders with
 * the track scripts that react to them, and the scripts get their sounds, ranges and targets here.
 * The bike and the finish line are kept by address, so both must outlive what is built from them.
 */
#include "scenes/ride/RidePickups.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/media/AudioSource.h"
#include "engine/media/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "ride/track/boostercollision.h"
#include "ride/track/coinManager.h"
#include "ride/track/coinsParentScript.h"
#include "ride/track/magnetScript.h"
#include "ride/track/shieldPosition.h"
#include "scenes/ride/BikeRig.h"

namespace scenes {
namespace {
constexpr float kPickupHeight = 0.5f;
constexpr int kCoinsAGroup = 10;
// Ten coins 2 m apart make a row of 18 m from the first to the last.
constexpr float kCoinGap = 2.f;
// Two groups 100 m apart take turns: each jumps 200 once the bike is past it.
constexpr float kFirstGroupZ = kRideStartZ + 60.f;
constexpr float kGroupGap = 100.f;
constexpr int kGroups = 2;
// The x range a group lands in, within the road's lanes.
constexpr float kLowestX = 1.6f, kHighestX = 4.f;

void look(engine::Object& o, const std::string& material) {
    o.addComponent<engine::Renderer>(std::make_shared<engine::Material>(material));
}

// A single 0.3 s burst that starts inactive, so that it does not show before its coin is
// collected.
engine::Object& burst(engine::Object& parent, const char* name) {
    engine::Object& o = parent.createChild(name);
    auto& particles = o.addComponent<engine::ParticleSystem>();
    particles.loop = false;
    particles.duration = 0.3f;
    o.setActive(false);
    return o;
}

std::unique_ptr<engine::Object> coinGroup(int index, engine::Object& finish) {
    auto root = engine::Object::create("coinGroup" + std::to_string(index + 1));
    root->setTag("Coins");
    // Starts midway in the x range, at 2.8. Index 0 stands 60 m past the ride's start and index 1
    // at 160 m, so the first row ends at 78 m, well before the second begins.
    root->transform().setLocalPosition({(kLowestX + kHighestX) / 2.f, 0.f, kFirstGroupZ + kGroupGap * static_cast<float>(index)});
    auto& group = root->addComponent<coinsParentScript>();
    group.lowerRange = kLowestX;
    group.upperRange = kHighestX;
    group.levelClearCheckPoint = &finish;
    for (int i = 0; i < kCoinsAGroup; ++i) {
        engine::Object& slot = root->createChild("coinSlot" + std::to_string(i + 1));
        slot.transform().setLocalPosition({0.f, 0.7f, kCoinGap * static_cast<float>(i)});
        // The burst is the coin's sibling and not its child, so it can still show once the coin
        // itself is switched off. It is created first, which makes it the slot's first child and
        // the coin the second.
        burst(slot, "coin collect Effect");
        engine::Object& coin = slot.createChild("coin");
        coin.setTag("Coin");
        look(coin, "coin");
        auto& trigger = coin.addComponent<engine::SphereCollider>();
        trigger.setRadius(0.4f);
        trigger.setTrigger(true);
        coin.addComponent<engine::AudioSource>().setPlayOnAwake(false);
        coin.addComponent<coinManager>().coinSound = {"coinCollect", 0.3f};
    }
    return root;
}
}  // namespace

std::unique_ptr<engine::Object> makeMissilePickup() {
    auto o = engine::Object::create("missile pickup");
    o->setTag("Pickup");
    // Waits 100 m behind the start, as the track builder's own pickups do.
    o->transform().setLocalPosition({1.828f, kPickupHeight, kRideStartZ - 100.f});
    auto& trigger = o->addComponent<engine::BoxCollider>();
    trigger.setSize({1.f, 1.f, 1.f});
    trigger.setTrigger(true);
    look(*o, "pickup");
    o->addComponent<boostercollision>().audioSound = {"pickupCollect", 0.5f};
    return o;
}

std::unique_ptr<engine::Object> makeMagnet(engine::Object& bike) {
    auto o = engine::Object::create("magnet");
    o->setTag("Pickup");
    // At 150 m past the start the magnet lies 10 m before the first coin of the second group,
    // whose row it can then serve.
    o->transform().setLocalPosition({3.129f, kPickupHeight, kRideStartZ + 150.f});
    auto& trigger = o->addComponent<engine::BoxCollider>();
    trigger.setSize({1.f, 1.f, 1.f});
    trigger.setTrigger(true);
    look(*o, "magnet");
    auto& magnet = o->addComponent<magnetScript>();
    magnet.player = &bike;
    magnet.audioSound = {"magnetCollect", 0.6f};
    // The pull's glow rides with the bike.
    engine::Object& effect = o->createChild("magnetEffect");
    effect.addComponent<engine::ParticleSystem>().loop = true;
    effect.addComponent<shieldPosition>().bike = &bike;
    // Off from the start; the magnet script keeps the reference set below to reach it.
    effect.setActive(false);
    magnet.magnetEffect = &effect;
    return o;
}

// Ownership passes to the caller group by group, while each group keeps the address of `finish`.
std::vector<std::unique_ptr<engine::Object>> makeCoinGroups(engine::Object& finish) {
    std::vector<std::unique_ptr<engine::Object>> groups;
    for (int i = 0; i < kGroups; ++i) groups.push_back(coinGroup(i, finish));
    return groups;
}

}  // namespace scenes
