/*
 * Builds the level's road and lays out what stands on it, in two stages. onCreate() lays the
 * scenery's tiles and keeps one obstacle set, destroying the rest; onStart() then needs that kept
 * set, since it spreads its children along z. Both stages take their numbers from the same layout
 * row, chosen by real level. On grid levels the pickups claim their slots first and the obstacles
 * are scattered over what remains.
 */
#include "ride/track/hurdleManagement.h"

#include <string>

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "ride/level/RideKeys.h"
#include "ride/track/TrackPlacement.h"

namespace {
// The order matters: an index into this list also picks the tile, its length and its count in
// buildRoad().
constexpr const char* kSceneryNames[] = {"beach", "city", "desert", "town", "port", "canyon"};

// Where the laid road sits, and its scale from tile units to metres.
constexpr glm::vec3 kRoadAt{2.87f, 0.08f, 0.f};
constexpr float kRoadScale = 0.3f;

// Real levels 1 to 16; sets 6 and 7 are never kept.
constexpr hurdleManagement::Layout kLayouts[] = {
    {0, 62.5f, 10}, {1, 62.5f, 10}, {2, 62.5f, 18}, {2, 62.5f, 18}, {3, 100.f, 8}, {4, 100.f, 8},
    {5, 0.f, 0},    {5, 0.f, 0},    {2, 62.5f, 18}, {10, 47.f, 35}, {8, 80.f, 20}, {9, 55.f, 30},
    {10, 47.f, 35}, {10, 47.f, 35}, {11, 0.f, 0},   {11, 0.f, 0},
};

void show(const engine::Ref<engine::Object>& o) {
    if (o) o->setActive(true);
}

// An unset pickup reads as the origin, so one that borrows its x or height gets 0.
glm::vec3 at(const engine::Ref<engine::Object>& o) { return o ? o->transform().position() : glm::vec3(0.f); }

void moveTo(const engine::Ref<engine::Object>& o, const glm::vec3& world) {
    if (o) o->transform().setPosition(world);
}
}  // namespace

int hurdleManagement::sceneryIndex(const std::string& track) {
    for (int i = 0; i < kSceneries; ++i)
        if (track == kSceneryNames[i]) return i;
    // An unknown track name falls back to the first scenery, the beach.
    return 0;
}

hurdleManagement::Layout hurdleManagement::layoutOf(int realLevel) {
    // Levels outside the table use the last row, which has no grid and leads to the fixed pickups.
    if (realLevel < 1 || realLevel > 16) return kLayouts[15];
    return kLayouts[realLevel - 1];
}

// ---------------------------------------------------------------- the road

void hurdleManagement::onCreate() {
    level = ridekeys::realLevel();
    for (const auto* o : {&player, &opponent1, &opponent2, &coins1, &coins2}) show(*o);
    buildRoad();
    keepLevelSet(layoutOf(level).set);
}

void hurdleManagement::buildRoad() {
    const int k = sceneryIndex(engine::App::current().store().getString("SelectedTrack", ""));
    const engine::Object* tile = tracks[static_cast<std::size_t>(k)].get();
    const float length = static_cast<float>(tracksLength[static_cast<std::size_t>(k)]);
    const int count = tracksCount[static_cast<std::size_t>(k)];
    engine::Object& road = engine::spawn(engine::Object::create("track"));
    if (!tile) {
        engine::Log::error(std::string("no road tile for the scenery \"") + kSceneryNames[k] + "\"");
    } else {
        const auto lay = [&](float z) {
            engine::Object& copy = engine::instantiate(*tile, &road.transform());
            copy.transform().setLocalPosition({0.f, 0.f, z});
            // The copy is switched on explicitly, so the tile it is made from may itself be
            // inactive.
            copy.setActive(true);
        };
        lay(0.f);
        // Tiles go both ways from the centre one, 2 * count + 1 in all: a count of 3 and a length
        // of 100 covers centres from -300 to 300.
        for (int i = 1; i <= count; ++i) {
            lay(static_cast<float>(i) * length);
            lay(-static_cast<float>(i) * length);
        }
    }
    road.transform().setPosition(kRoadAt);
    road.transform().setParent(transform().parent(), true);
    // Scaling the parent shrinks the tiles and their spacing together, so tiles laid 100 units
    // apart end up 30 apart within the road's parent.
    road.transform().setLocalScale(glm::vec3(kRoadScale));
}

void hurdleManagement::keepLevelSet(int set) {
    if (set < 0 || set >= static_cast<int>(TotalHurdles.size()) || !TotalHurdles[static_cast<std::size_t>(set)]) {
        engine::Log::error("no obstacle set " + std::to_string(set) + " for real level " + std::to_string(level));
    } else {
        currentHurdle = TotalHurdles[static_cast<std::size_t>(set)];
        currentHurdle->setActive(true);
        // The kept set must leave the list before the loop below destroys everything still in it.
        TotalHurdles.erase(TotalHurdles.begin() + set);
    }
    for (const auto& other : TotalHurdles)
        if (other) engine::destroy(*other);
    TotalHurdles.clear();
}

// ---------------------------------------------------------------- obstacles and pickups

void hurdleManagement::onStart() {
    const Layout layout = layoutOf(level);
    distance = layout.spacing;
    totalPosition = layout.positions;
    // A spacing of 0 marks the levels without a grid: 7, 8, 15 and 16.
    if (layout.spacing <= 0.f) placeFixedPickups();
    else placeOnGrid(layout);
}

void hurdleManagement::placeOnGrid(const Layout& /*layout*/) {
    levelHurdles.clear();
    if (currentHurdle)
        for (const auto& child : currentHurdle->children()) levelHurdles.emplace_back(child.get());
    Zpos.clear();
    // The four extra slots are for the pickups. Level 1 makes 14, from 62.5 to 875 past zPosition,
    // and 10 are left for obstacles.
    for (int i = 1; i <= totalPosition + 4; ++i) Zpos.push_back(zPosition + distance * static_cast<float>(i));

    const auto onGrid = [&](const engine::Ref<engine::Object>& pickup, std::size_t slot, float x, float y) {
        if (slot < Zpos.size()) moveTo(pickup, {x, y, Zpos[slot]});
    };
    // Both places are read before anything moves, because later pickups reuse their x after these
    // two have been moved.
    const glm::vec3 p0 = at(hurdles[0]), p1 = at(hurdles[1]);
    // Level 6 swaps the first and third pickups: with its spacing of 100, hurdles[2] stands 300
    // past zPosition and hurdles[0] 900.
    if (level == 6) {
        onGrid(hurdles[2], 2, p0.x, p0.y);
        onGrid(hurdles[1], 5, p1.x, p1.y);
        onGrid(hurdles[0], 8, p0.x, at(hurdles[2]).y);
        onGrid(hurdles[3], 11, p1.x, at(hurdles[3]).y);
    } else {
        onGrid(hurdles[0], 2, p0.x, p0.y);
        onGrid(hurdles[1], 5, p1.x, p1.y);
        onGrid(hurdles[2], 8, p0.x, at(hurdles[2]).y);
        onGrid(hurdles[3], 11, p1.x, at(hurdles[3]).y);
    }
    // The highest slot goes first so that the lower indices stay valid; erasing slot 2 first would
    // shift slot 5 down to 4.
    for (const std::size_t slot : {11u, 8u, 5u, 2u})
        if (slot < Zpos.size()) Zpos.erase(Zpos.begin() + static_cast<std::ptrdiff_t>(slot));

    totalPosition = trackplacement::scatter(levelHurdles, Zpos, totalPosition, "obstacles of real level " + std::to_string(level),
                                            [](engine::Object& o, float z) {
                                                const glm::vec3 p = o.transform().position();
                                                // Only z is drawn; each obstacle keeps the x and
                                                // height it was given within its set.
                                                o.transform().setPosition({p.x, p.y, z});
                                            });
}

// Without a grid the obstacles are left where they are and five pickups get set z values. They
// share two x positions: hurdles[2] and hurdles[0] take the first, the other three the second.
void hurdleManagement::placeFixedPickups() {
    const glm::vec3 p0 = at(hurdles[0]), p1 = at(hurdles[1]);
    moveTo(hurdles[2], {p0.x, p0.y, -600.f});
    moveTo(hurdles[1], {p1.x, p1.y, -300.f});
    moveTo(hurdles[0], {p0.x, at(hurdles[2]).y, 0.f});
    moveTo(hurdles[3], {p1.x, at(hurdles[3]).y, 300.f});
    moveTo(hurdles[4], {p1.x, at(hurdles[3]).y, -450.f});
}
