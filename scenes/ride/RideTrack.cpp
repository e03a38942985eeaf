#include "scenes/ride/RideTrack.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "ride/track/chowkTrafficManagement.h"
#include "ride/track/boostercollision.h"
#include "ride/track/hurdleManagement.h"
#include "ride/track/rampManagment.h"
#include "scenes/ride/BikeRig.h"
#include "scenes/ride/ObstacleKinds.h"
#include "scenes/ride/ObstacleSets.h"
#include "scenes/ride/TrafficRigs.h"

namespace scenes {
namespace {
struct Scenery {
    const char* name;
    const char* prop;  // what stands beside its road
    int tileLength;    // in tile units; the laid road is scaled to 0.3
};
constexpr Scenery kSceneries[] = {
    {"beach", "palmTree", 1000}, {"city", "building", 1000}, {"desert", "cactus", 1200},
    {"town", "house", 1000},     {"port", "crane", 1100},    {"canyon", "rockWall", 1200},
};
// Tiles laid on each side of the middle one: with the scale, the road runs past ±1 km.
constexpr int kTilesEachSide = 3;
// The grid starts 50 m after the start line, so the intro's stretch stays clear.
constexpr float kGridStartZ = kRideStartZ + 50.f;

void look(engine::Object& o, const std::string& material) {
    o.addComponent<engine::Renderer>(std::make_shared<engine::Material>(material));
}

std::unique_ptr<engine::Object> tile(const Scenery& scenery) {
    auto root = engine::Object::create(std::string(scenery.name) + "Tile");
    const float half = static_cast<float>(scenery.tileLength) / 2.f;
    engine::Object& road = root->createChild("roadSurface");
    look(road, std::string(scenery.name) + "Road");
    for (const auto& [name, x] : {std::pair{"leftVerge", -7.f}, std::pair{"rightVerge", 7.f}}) {
        engine::Object& verge = root->createChild(name);
        verge.transform().setLocalPosition({x, 0.f, 0.f});
        look(verge, std::string(scenery.name) + "Verge");
    }
    for (int i = 0; i < 4; ++i) {
        engine::Object& prop = root->createChild(std::string(scenery.prop) + std::to_string(i + 1));
        const float side = i % 2 == 0 ? -14.f : 14.f;
        prop.transform().setLocalPosition({side, 0.f, -half + static_cast<float>(i + 1) * half / 2.5f});
        look(prop, scenery.prop);
    }
    root->setActive(false);  // a template: the builder lays copies
    return root;
}

// The five pickups, named by kind; they wait at the road's pickup lanes until the builder places them.
constexpr std::pair<const char*, float> kPickups[] = {
    {"boost pickup", 4.118f}, {"life pickup", 3.129f}, {"shield pickup", 1.828f}, {"ammo pickup", 2.485f},
    {"Clock pickup", 1.828f},
};
constexpr float kPickupHeight = 0.5f;

std::unique_ptr<engine::Object> pickup(const char* name, float x) {
    auto o = engine::Object::create(name);
    o->transform().setLocalPosition({x, kPickupHeight, kRideStartZ - 100.f});
    o->setTag("Pickup");
    auto& trigger = o->addComponent<engine::BoxCollider>();
    trigger.setSize({1.f, 1.f, 1.f});
    trigger.setTrigger(true);
    look(*o, "pickup");
    o->addComponent<boostercollision>().audioSound = {"pickupCollect", 0.5f};
    return o;
}
}  // namespace

std::unique_ptr<engine::Object> makeTrackBuilder() {
    auto root = engine::Object::create("hurdleManagement");
    engine::Object& tiles = root->createChild("roadTiles");
    engine::Object& sets = root->createChild("obstacleSets");
    engine::Object& pickups = root->createChild("pickups");
    auto& builder = root->addComponent<hurdleManagement>();
    for (std::size_t k = 0; k < std::size(kSceneries); ++k) {
        builder.tracks[k] = &tiles.addChild(tile(kSceneries[k]));
        builder.tracksLength[k] = kSceneries[k].tileLength;
        builder.tracksCount[k] = kTilesEachSide;
    }
    for (int s = 0; s < kObstacleSets; ++s) builder.TotalHurdles.emplace_back(&sets.addChild(makeObstacleSet(s)));
    for (std::size_t i = 0; i < std::size(kPickups); ++i)
        builder.hurdles[i] = &pickups.addChild(pickup(kPickups[i].first, kPickups[i].second));
    builder.zPosition = kGridStartZ;
    return root;
}

// ---------------------------------------------------------------- ramps

namespace {
// Ramp units along the road: the ramp builder's grid from 1.3 km to 8 km lands 130 m to 805 m
// after the start line, its two fixed ramps at 490 m and 605 m, before the ramp level's 700 m finish.
constexpr float kRampScale = 0.1f;
constexpr float kRampGridStart = 1000.f;
constexpr std::pair<float, float> kRamps[] = {{2.42f, 0.f}, {3.32f, 0.f}, {1.46f, 0.f}, {4.11f, 0.f}};
}  // namespace

std::unique_ptr<engine::Object> makeRamps() {
    // The bike's ray knows a ramp by the name of its top object.
    auto root = engine::Object::create("Ramps");
    root->transform().setLocalPosition({0.f, 0.f, kRideStartZ});
    root->transform().setLocalScale({1.f, 1.f, kRampScale});
    for (const auto& [x, z] : kRamps) {
        engine::Object& ramp = root->addChild(makeRamp(x, z));
        ramp.transform().setLocalScale({1.f, 1.f, 1.f / kRampScale});
    }
    return root;
}

std::unique_ptr<engine::Object> makeRampBuilder(engine::Object& ramps) {
    auto root = engine::Object::create("rampManagment");
    auto& builder = root->addComponent<rampManagment>();
    builder.hurdlesParent = &ramps;
    builder.zPosition = kRampGridStart;
    for (const auto& ramp : ramps.children()) builder.hurdles.emplace_back(ramp.get());
    return root;
}

// ---------------------------------------------------------------- junctions

namespace {
constexpr int kJunctionCars = 8;
// A waiting car stands this far beside the middle of the road, on its own side.
constexpr float kWaitingOffset = 6.f;
}  // namespace

std::unique_ptr<engine::Object> makeJunctions() {
    auto root = engine::Object::create("chowkTrafficManagement");
    std::vector<engine::Ref<engine::Object>> cars;
    for (int i = 0; i < kJunctionCars; ++i) {
        engine::Object& junction = root->createChild("junction" + std::to_string(i + 1));
        engine::Object& car = junction.createChild(i % 2 == 0 ? "junctionCar" : "junctionCarLow");
        car.setLayer(engine::LayerMask::NameToLayer("Traffic"));
        car.transform().setLocalPosition({i % 2 == 0 ? -kWaitingOffset : kWaitingOffset, 0.f, 0.f});
        // Each crosses toward the road: a car backs along its z, a low one rolls along its x.
        car.transform().setLocalEulerAngles({0.f, i % 2 == 0 ? -90.f : 180.f, 0.f});
        addJunctionCarParts(car, i % 2 == 0);
        engine::Object& body = car.createChild("carBody");
        body.setTag("chowkCar");
        body.setLayer(engine::LayerMask::NameToLayer("Traffic"));
        auto& trigger = body.addComponent<engine::BoxCollider>();
        trigger.setCenter({0.f, 0.35f, 0.f});
        trigger.setSize({0.8f, 0.7f, 1.8f});
        trigger.setTrigger(true);
        look(body, "junctionCar");
        cars.emplace_back(&junction);
    }
    root->addComponent<chowkTrafficManagement>().hurdles = std::move(cars);
    return root;
}

// ---------------------------------------------------------------- finish

std::unique_ptr<engine::Object> makeFinishLine() {
    auto root = engine::Object::create("FinishLine");
    root->setTag("Finish");
    auto& trigger = root->addComponent<engine::BoxCollider>();
    trigger.setCenter({0.f, 1.f, 0.f});
    trigger.setSize({4.f, 2.f, 0.5f});
    trigger.setTrigger(true);
    look(*root, "finishBanner");
    return root;
}

}  // namespace scenes
