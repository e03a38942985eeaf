#include "scenes/ride/ObstacleSets.h"

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "scenes/ride/EnemyRigs.h"
#include "scenes/ride/ObstacleKinds.h"

namespace scenes {
namespace {
enum class Kind { Barrier, Cone, Barrel, Crate, Debris, Block, Car, Mine, SmallMine, Traffic, Gangster, Jeep, Heli };

struct Entry {
    Kind kind;
    float x;
    float z = 0.f;  // world z of the fixed sets; the grid places the others
};

// The traffic lanes, the verges a barrier stands on, and the roadside beyond the right verge.
constexpr float L1 = 1.46f, L2 = 2.42f, L3 = 3.32f, L4 = 4.11f;
constexpr float kLeftVerge = 0.9f, kRightVerge = 4.8f, kRoadside = 5.6f;
// Where a gangster waits off the road, his axe toward it.
constexpr float kLeftKerb = 0.6f, kRightKerb = 5.1f;

using K = Kind;
// Each grid set holds no more obstacles than the levels using it have positions (10, 10, 18, 8,
// 8, -, -, -, 20, 30, 35); the fixed sets leave the first 120 m and the pickups' places clear.
const std::vector<std::vector<Entry>> kSets = {
    // 0: real level 1
    {{K::Cone, L2}, {K::Crate, L3}, {K::Barrel, L1}, {K::Barrier, kLeftVerge}, {K::Cone, L4}, {K::Crate, L1},
     {K::Debris, kRoadside}, {K::Barrel, L3}},
    // 1: real level 2
    {{K::Barrel, L2}, {K::Cone, L1}, {K::Barrier, kRightVerge}, {K::Crate, L2}, {K::Cone, L3}, {K::Barrel, L4},
     {K::Debris, kRoadside}, {K::Crate, L4}, {K::Barrier, kLeftVerge}},
    // 2: real levels 3, 4 and 9
    {{K::Cone, L1}, {K::Barrel, L3}, {K::Block, L2}, {K::Crate, L4}, {K::Barrier, kLeftVerge}, {K::Cone, L4},
     {K::Barrel, L1}, {K::Debris, kRoadside}, {K::Block, L3}, {K::Crate, L2}, {K::Barrier, kRightVerge}, {K::Cone, L2},
     {K::Traffic, L2}, {K::Traffic, L4}, {K::Traffic, L1}, {K::Traffic, L3}, {K::Traffic, L2}, {K::Traffic, L4}},
    // 3: real level 5
    {{K::Block, L1}, {K::Barrel, L2}, {K::Cone, L3}, {K::Barrier, kRightVerge}, {K::Crate, L4}, {K::Block, L4},
     {K::Debris, kRoadside}, {K::Traffic, L3}},
    // 4: real level 6, with gangsters in the lanes and at the kerbs
    {{K::Gangster, L2}, {K::Barrel, L3}, {K::Gangster, kLeftKerb}, {K::Cone, L1}, {K::Gangster, L4},
     {K::Barrier, kLeftVerge}, {K::Gangster, kRightKerb}, {K::Gangster, L3}},
    // 5: real levels 7 and 8, fixed
    {{K::Cone, L2, -780.f}, {K::Barrel, L4, -720.f}, {K::Barrier, kLeftVerge, -660.f}, {K::Block, L3, -540.f},
     {K::Crate, L1, -500.f}, {K::Barrel, L1, -380.f}, {K::Cone, L3, -240.f}, {K::Block, L2, -160.f},
     {K::Barrier, kRightVerge, -80.f}, {K::Barrel, L4, 60.f}, {K::Crate, L3, 140.f}, {K::Jeep, 2.85f}},
    // 6 and 7: kept by no level
    {{K::Cone, L1}, {K::Barrel, L2}, {K::Crate, L3}, {K::Block, L4}},
    {{K::Block, L4}, {K::Cone, L2}, {K::Barrier, kLeftVerge}},
    // 8: real level 11, with mines
    {{K::SmallMine, L2}, {K::Mine, L3}, {K::Cone, L1}, {K::Barrel, L4}, {K::SmallMine, L1}, {K::Barrier, kLeftVerge},
     {K::Mine, L2}, {K::Crate, L3}, {K::Block, L4}, {K::SmallMine, L3}, {K::Debris, kRoadside}, {K::Barrel, L2},
     {K::Mine, L1}, {K::Cone, L4}},
    // 9: real level 12, with mines
    {{K::Mine, L1}, {K::SmallMine, L3}, {K::Barrel, L2}, {K::Block, L4}, {K::Cone, L3}, {K::Barrier, kRightVerge},
     {K::SmallMine, L2}, {K::Mine, L4}, {K::Crate, L1}, {K::Barrel, L3}, {K::Block, L1}, {K::Debris, kRoadside},
     {K::Cone, L2}, {K::SmallMine, L4}, {K::Barrier, kLeftVerge}, {K::Mine, L3}, {K::Crate, L4}, {K::Barrel, L1}},
    // 10: real levels 10, 13 and 14, with traffic: 24 cars of 35 leave the mission levels more cars
    // before their finish than they ask to wreck, wherever the grid puts them
    {{K::Traffic, L1}, {K::Traffic, L3}, {K::Barrel, L2}, {K::Traffic, L4}, {K::Cone, L4}, {K::Traffic, L2},
     {K::Block, L3}, {K::Traffic, L1}, {K::Traffic, L3}, {K::Barrier, kLeftVerge}, {K::Traffic, L2}, {K::Traffic, L4},
     {K::Crate, L1}, {K::Traffic, L1}, {K::Traffic, L3}, {K::Barrel, L3}, {K::Traffic, L2}, {K::Traffic, L4},
     {K::Debris, kRoadside}, {K::Traffic, L1}, {K::Traffic, L3}, {K::Block, L1}, {K::Traffic, L2}, {K::Traffic, L4},
     {K::Cone, L3}, {K::Traffic, L1}, {K::Traffic, L3}, {K::Barrier, kRightVerge}, {K::Traffic, L2}, {K::Traffic, L4},
     {K::Crate, L4}, {K::Traffic, L1}, {K::Traffic, L3}, {K::Traffic, L2}, {K::Traffic, L1}},
    // 11: real levels 15 and 16, fixed
    {{K::Barrel, L3, -780.f}, {K::Cone, L1, -700.f}, {K::Block, L4, -640.f}, {K::Barrier, kLeftVerge, -560.f},
     {K::Crate, L2, -520.f}, {K::Car, L2, -400.f}, {K::Barrel, L1, -340.f}, {K::Block, L3, -250.f},
     {K::Cone, L4, -180.f}, {K::Barrier, kRightVerge, -110.f}, {K::Car, L1, -50.f}, {K::Barrel, L2, 60.f},
     {K::Block, L4, 130.f}, {K::Crate, L3, 200.f}, {K::Cone, L2, 260.f}, {K::Car, L3, 360.f}, {K::Barrel, L4, 420.f},
     {K::Barrier, kLeftVerge, 480.f}, {K::Block, L1, 540.f}, {K::Cone, L3, 600.f}, {K::Car, L4, 660.f},
     {K::Barrel, L2, 720.f}, {K::Heli, 2.85f}},
};

std::unique_ptr<engine::Object> make(const Entry& e) {
    switch (e.kind) {
        case Kind::Barrier: return roadBarrier(e.x, e.z);
        case Kind::Cone: return trafficCone(e.x, e.z);
        case Kind::Barrel: return fireBarrel(e.x, e.z);
        case Kind::Crate: return woodCrate(e.x, e.z);
        case Kind::Debris: return brokenCrates(e.x, e.z);
        case Kind::Block: return concreteBlock(e.x, e.z);
        case Kind::Car: return parkedCar(e.x, e.z);
        case Kind::Mine: return roadMine(e.x, e.z, false);
        case Kind::SmallMine: return roadMine(e.x, e.z, true);
        case Kind::Traffic: return trafficCar(e.x, e.z);
        case Kind::Gangster: return gangster(e.x, e.z);
        case Kind::Jeep: return jeepRig();
        case Kind::Heli: return heliRig();
    }
    return nullptr;
}
}  // namespace

std::unique_ptr<engine::Object> makeObstacleSet(int index) {
    auto set = engine::Object::create("hurdles" + std::to_string(index));
    if (index >= 0 && index < static_cast<int>(kSets.size()))
        for (const Entry& e : kSets[static_cast<std::size_t>(index)]) set->addChild(make(e));
    set->setActive(false);  // the track builder shows the level's own
    return set;
}

}  // namespace scenes
