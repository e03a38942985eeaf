// The track builder: the road of the selected scenery, the obstacle set of each real level on its
// grid with the pickups at their fixed places, the ramps of the ramp level, the junction cars, and
// what the obstacles do when the bike comes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "combat/enemies/heliControls.h"
#include "combat/enemies/jeepControl.h"
#include "engine/core/Time.h"
#include "engine/media/AudioSource.h"
#include "engine/physics/Rigidbody.h"
#include "ride/track/Hit.h"
#include "ride/track/barrierFlew.h"
#include "ride/track/chowkTrafficManagement.h"
#include "ride/track/fireSound.h"
#include "ride/track/hurdleManagement.h"
#include "ride/track/rampManagment.h"
#include "scenes/ride/ObstacleKinds.h"
#include "tests/ride/RideKit.h"

namespace {
using ridekit::Ride;

// Dereferences the search result unchecked, so a Ride with a track must be alive; the reference
// must not outlive that ride.
hurdleManagement& builder() { return *engine::findObjectOfType<hurdleManagement>(); }

float zOf(const engine::Ref<engine::Object>& o) { return o->transform().position().z; }

// The grid's position i (zero-based) of a level.
float gridZ(const hurdleManagement::Layout& layout, int i) {
    // Position 0 lies one spacing past zPosition, hence i + 1: the pickup on position 2 stands at
    // zPosition plus three spacings.
    return builder().zPosition + layout.spacing * static_cast<float>(i + 1);
}

// Lists the obstacle sets still in the scene, in order of their number. Objects already marked for
// destruction can still be listed among the live ones, so they are left out.
std::vector<std::string> liveSets() {
    std::vector<std::string> out;
    for (int s = 0; s < 12; ++s)
        for (engine::Object* o : engine::allLiveObjects())
            if (o->name() == "hurdles" + std::to_string(s) && !o->isDestroyPending()) out.push_back(o->name());
    return out;
}

TEST(Track, EachRealLevelKeepsItsSetAndScattersItOverItsGridAroundThePickups) {
    // The four levels left out, 7, 8, 15 and 16, place their pickups by fixed coordinates and have
    // a test of their own.
    for (const int level : {1, 2, 3, 4, 5, 6, 9, 10, 11, 12, 13, 14}) {
        Ride ride({{"levels", level}});
        ride.sim().frames(2);
        const hurdleManagement::Layout layout = hurdleManagement::layoutOf(level);
        EXPECT_EQ(liveSets(), std::vector<std::string>{"hurdles" + std::to_string(layout.set)}) << level;
        const engine::Object& set = *builder().currentHurdle;
        // More obstacles than free positions would leave some unplaced, and the checks below would
        // then fail for the wrong reason.
        ASSERT_LE(static_cast<int>(set.children().size()), layout.positions) << level;

        // The pickups stand on grid positions 2, 5, 8 and 11; on real level 6 the first and third swap.
        const auto& p = builder().hurdles;
        // Indexed by pickup, not by place: on level 6 pickup 0 stands on position 8 and pickup 2
        // on position 2.
        const std::vector<int> slots = level == 6 ? std::vector<int>{8, 5, 2, 11} : std::vector<int>{2, 5, 8, 11};
        for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(zOf(p[static_cast<std::size_t>(i)]), gridZ(layout, slots[static_cast<std::size_t>(i)])) << level << " pickup " << i;
        EXPECT_FLOAT_EQ(p[3]->transform().position().x, p[1]->transform().position().x) << level;

        // Every obstacle on its own free position of the grid, keeping its lane.
        std::set<int> taken;
        for (const auto& child : set.children()) {
            // The inverse of gridZ: an obstacle three spacings past zPosition gives 2. The result
            // is rounded to a slot and must lie within a thousandth of it, which allows for float
            // error but not for a place between two positions.
            const float k = (child->transform().position().z - builder().zPosition) / layout.spacing - 1.f;
            const int slot = static_cast<int>(std::lround(k));
            EXPECT_NEAR(k, static_cast<float>(slot), 1e-3f) << level << " " << child->name();
            // layout.positions counts the free positions alone, so the four pickup places are
            // added: ten free ones make slots 0 to 13.
            EXPECT_TRUE(slot >= 0 && slot < layout.positions + 4) << level;
            EXPECT_TRUE(slot != 2 && slot != 5 && slot != 8 && slot != 11) << level << " on a pickup's place";
            // insert reports false in second when the slot was already taken, which is how a
            // shared position shows.
            EXPECT_TRUE(taken.insert(slot).second) << level << " two obstacles share slot " << slot;
        }
        // What remains is the number of free positions not used: eight obstacles on ten positions
        // leave 2.
        EXPECT_EQ(builder().totalPosition, layout.positions - static_cast<int>(set.children().size())) << level;
    }
}

TEST(Track, AFullSetFillsEveryFreePositionAndOneTooManyStopsWithALogLine) {
    // Two extra cones make ten obstacles for ten positions, an exact fit; three make eleven, one
    // too many.
    for (const int extra : {2, 3}) {
        Ride ride({{"levels", 1}});
        // Set 0 holds eight; real level 1 has ten free positions.
        engine::Object& set = *builder().currentHurdle;
        // The cones join the set before the first frame runs, so the scattering counts them with
        // the set's own obstacles.
        for (int i = 0; i < extra; ++i) set.addChild(scenes::trafficCone(2.42f, 0.f));
        ride.sim().frames(2);
        std::set<float> zs;
        int unplaced = 0;
        for (const auto& child : set.children()) {
            const float z = child->transform().position().z;
            if (z == 0.f) ++unplaced;  // where the set holds it
            else zs.insert(z);
        }
        EXPECT_EQ(static_cast<int>(zs.size()), 10) << extra;
        // Gives 0 for the exact fit and 1 for the overfull set: the obstacle without a position is
        // left where it was, and the others are still placed.
        EXPECT_EQ(unplaced, extra - 2) << extra;
        EXPECT_EQ(builder().totalPosition, 0);
        EXPECT_EQ(ride.sim().logged("no free position left for 1 of the 11"), extra == 3) << extra;
    }
}

TEST(Track, TheJeepAndHelicopterLevelsPutThePickupsAtFixedPlacesAndTheirObstaclesStayPut) {
    for (const int level : {7, 8, 15, 16}) {
        Ride ride({{"levels", level}});
        const auto& p = builder().hurdles;
        // Copied before any frame runs, because the builder then moves the pickups and the
        // expected places are made from these starting x and y values.
        const glm::vec3 p0 = p[0]->transform().position(), p1 = p[1]->transform().position();
        const float p3y = p[3]->transform().position().y;
        // The jeep and the helicopter place themselves by the bike; the obstacles are what stays.
        const auto obstacles = [] {
            std::vector<float> z;
            for (const auto& child : builder().currentHurdle->children())
                if (!child->getComponent<jeepControl>() && !child->getComponent<heliControls>()) z.push_back(child->transform().position().z);
            return z;
        };
        // Taken before the frames and compared exactly afterwards, so even a small shift of one
        // obstacle fails.
        const std::vector<float> authored = obstacles();
        ride.sim().frames(2);
        // The first three alternate between the lanes of pickups 0 and 1 and keep those heights;
        // the last two share the lane of pickup 1 at the height of pickup 3.
        const std::vector<glm::vec3> expected = {{p0.x, p0.y, 0.f}, {p1.x, p1.y, -300.f}, {p0.x, p0.y, -600.f},
                                                 {p1.x, p3y, 300.f}, {p1.x, p3y, -450.f}};
        for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(p[i]->transform().position(), expected[i]) << level << " " << i;
        const std::vector<float> now = obstacles();
        EXPECT_EQ(now, authored) << level;
        EXPECT_TRUE(std::all_of(now.begin(), now.end(), [](float z) { return z >= -780.f; })) << "the intro's stretch is clear";
    }
}

TEST(Track, TheRoadIsLaidFromTheSelectedSceneryAndAnyOtherNameIsTheBeach) {
    // "mars" and the empty name stand for a selection that matches no scenery, and both must fall
    // back to the beach.
    for (const auto& [selected, tile] : {std::pair{"mars", "beachTile"}, std::pair{"", "beachTile"},
                                         std::pair{"city", "cityTile"}, std::pair{"canyon", "canyonTile"}}) {
        Ride ride(ridekit::plainLevel({{"SelectedTrack", std::string(selected)}}));
        engine::Object* road = engine::find("track");
        ASSERT_NE(road, nullptr);
        EXPECT_EQ(road->transform().position(), glm::vec3(2.87f, 0.08f, 0.f));
        EXPECT_EQ(road->transform().localScale(), glm::vec3(0.3f));
        const int k = hurdleManagement::sceneryIndex(selected);
        const float length = static_cast<float>(builder().tracksLength[static_cast<std::size_t>(k)]);
        std::vector<float> zs;
        for (const auto& copy : road->children()) {
            EXPECT_EQ(copy->name(), tile) << selected;
            EXPECT_TRUE(copy->activeSelf());
            // Dividing by the tile's own length turns the offset into a count of tiles, so one
            // expected list serves sceneries of different lengths.
            zs.push_back(copy->transform().localPosition().z / length);
        }
        // The order of the children is no part of the rule, so the offsets are sorted before they
        // are compared: seven tiles end to end, three on either side of the middle one.
        std::sort(zs.begin(), zs.end());
        EXPECT_EQ(zs, (std::vector<float>{-3.f, -2.f, -1.f, 0.f, 1.f, 2.f, 3.f})) << selected;
    }
}

TEST(Track, OnlyTheRampLevelShowsItsRampsWithTheFirstTwoAtTheirFixedPlaces) {
    {
        // The enclosing block ends this ride before the ramp level is built, so the later search
        // by type cannot pick up this ride's manager.
        Ride ride({{"levels", 4}});
        ride.sim().frames(1);
        EXPECT_FALSE(engine::findObjectOfType<rampManagment>()->hurdlesParent->activeSelf());
    }
    Ride ride({{"levels", 3}});
    ride.sim().frames(1);
    const rampManagment& ramps = *engine::findObjectOfType<rampManagment>();
    ASSERT_TRUE(ramps.hurdlesParent->activeSelf());
    // The first two ramps have fixed places, so a third is needed for the scattered kind to be
    // covered at all.
    ASSERT_GE(ramps.hurdles.size(), 3u);
    EXPECT_EQ(ramps.hurdles[0]->transform().localPosition().z, ramps.zPosition + 3900.f);
    EXPECT_EQ(ramps.hurdles[1]->transform().localPosition().z, ramps.zPosition + 5050.f);
    std::set<float> zs;
    for (const auto& ramp : ramps.hurdles) {
        EXPECT_EQ(ramp->transform().localPosition().y, 0.f);
        zs.insert(ramp->transform().localPosition().z);
    }
    // The two fixed ones stand before the ramp level's finish.
    for (int i : {0, 1}) EXPECT_LT(ramps.hurdles[static_cast<std::size_t>(i)]->transform().position().z, -200.f);
    // Equal sizes mean that no two ramps share a z, the fixed pair included.
    EXPECT_EQ(zs.size(), ramps.hurdles.size());
    // The two fixed ramps use up none of the 23 positions: five ramps would take three and leave
    // 20.
    EXPECT_EQ(ramps.totalPosition, 23 - static_cast<int>(ramps.hurdles.size() - 2));
}

TEST(Track, JunctionCarsWaitAtDifferentJunctions) {
    Ride ride;
    const chowkTrafficManagement& junctions = *engine::findObjectOfType<chowkTrafficManagement>();
    std::set<float> zs;
    for (const auto& car : junctions.hurdles) {
        const glm::vec3 at = car->transform().position();
        EXPECT_FLOAT_EQ(at.x, 2.87f);
        // An exact float match, so a car must stand on a junction's own value and not merely near
        // it.
        EXPECT_TRUE(std::find(std::begin(chowkTrafficManagement::kJunctions), std::end(chowkTrafficManagement::kJunctions), at.z) !=
                    std::end(chowkTrafficManagement::kJunctions));
        zs.insert(at.z);
    }
    EXPECT_EQ(zs.size(), junctions.hurdles.size());
    // Each car uses up one of the 16 junctions, which is also why no two can share one.
    EXPECT_EQ(junctions.totalPosition, 16 - static_cast<int>(junctions.hurdles.size()));
}

// ---------------------------------------------------------------- what obstacles do

// The bike held still where it is, so an obstacle can be put at an exact place beside it.
void holdBike(Ride& ride) {
    // The bike's Rigidbody must exist. Its velocity is cleared first, and the kinematic body is
    // then no longer moved by forces or collisions.
    auto& body = *ride.bikeObject().getComponent<engine::Rigidbody>();
    body.setVelocity({0.f, 0.f, 0.f});
    body.setKinematic(true);
}

TEST(Track, ABarrierWithinThreeMetresFliesOffAndCostsOneHitHoweverLongTheBikeStays) {
    Ride ride;
    ride.untilIntroEnds();
    holdBike(ride);
    // 3.01 m away, then 2.5 m.
    engine::Object& barrier = engine::spawn(scenes::roadBarrier(ride.x() - 2.9f, ride.z() + 0.8f));
    ride.sim().frames(2);
    // Each offset is below 3 m, yet the distance is the root of 2.9² + 0.8², about 3.01, so the
    // limit applies to the straight distance and not to each axis.
    EXPECT_EQ(ride.rider().attackCount, 0);
    barrier.transform().setPosition({ride.x() - 2.5f, 0.f, ride.z()});
    ride.sim().frames(1);
    EXPECT_EQ(ride.rider().attackCount, 1);
    EXPECT_EQ(barrier.tag(), "barrel");
    ASSERT_NE(barrier.getComponent<engine::Rigidbody>(), nullptr);
    EXPECT_EQ(barrier.getComponent<engine::Rigidbody>()->velocity(), glm::vec3(0.f, 0.f, 150.f));
    ride.sim().seconds(2.f);
    // The bike has stood within reach for two seconds, so a hit counted per frame or per contact
    // would show here.
    EXPECT_EQ(ride.rider().attackCount, 1);
    EXPECT_TRUE(barrier.activeSelf());
    // Together with the two seconds above this makes 3.1 s, just past the moment of hiding.
    ride.sim().seconds(1.1f);
    EXPECT_FALSE(barrier.activeSelf()) << "hidden 3 s after it flew";
}

TEST(Track, ACrateBreaksCloseOnTheBikesLineOrAnywhereNearWhileBoostingAndCostsNothing) {
    struct Case {
        float ahead, aside;
        bool boosting, breaks;
    };
    // Each pair brackets a limit. While boosting, a crate 6 ahead and 2 aside breaks and one 7.5
    // ahead does not. Otherwise it breaks at 4.8 ahead but not at 6, and at 0.29 aside but not at
    // 0.35, on either side of the line.
    const Case cases[] = {{6.f, 2.f, true, true},   {7.5f, 0.f, true, false}, {6.f, 0.f, false, false},
                          {4.8f, 0.25f, false, true}, {4.f, 0.35f, false, false}, {4.f, -0.29f, false, true}};
    for (const Case& c : cases) {
        Ride ride;
        ride.untilIntroEnds();
        holdBike(ride);
        heavyBikeTurns::boostbool = c.boosting;
        const glm::vec3 rider = ride.bike().player->transform().position();
        engine::Object& crate = engine::spawn(scenes::woodCrate(0.f, 0.f));
        // Offsets are taken from the player's position, not the bike object's. The crate is moved
        // there before a frame runs, so its spawn point at the origin plays no part.
        crate.transform().setPosition(rider + glm::vec3(c.aside, 0.f, c.ahead));
        ride.sim().frames(2);
        // A crate gets its Rigidbody when it breaks, so having one is the sign of a break.
        EXPECT_EQ(crate.getComponent<engine::Rigidbody>() != nullptr, c.breaks) << c.ahead << " " << c.aside;
        EXPECT_EQ(ride.rider().attackCount, 0);
    }
}

TEST(Track, ATrafficConeKnockedByTheBikeFliesDownTheRoad) {
    Ride ride;
    ride.untilIntroEnds();
    engine::Object& cone = engine::spawn(scenes::trafficCone(ride.x(), ride.z() + 12.f));
    // The bike is not held here: it drives into the cone 12 m ahead in its own lane. Gaining a
    // Rigidbody marks the knock, and the fatal assertion guards the dereference that follows.
    ASSERT_TRUE(ride.sim().runUntil([&] { return cone.getComponent<engine::Rigidbody>() != nullptr; }, 2.f));
    EXPECT_GT(cone.getComponent<engine::Rigidbody>()->velocity().z, 50.f);
    ride.sim().seconds(3.1f);
    EXPECT_FALSE(cone.activeSelf());
}

TEST(Track, ObstaclesFiftyMetresBehindAreHiddenButNotOnceTheLevelIsClear) {
    for (const bool clear : {false, true}) {
        Ride ride;
        ride.untilIntroEnds();
        // A static flag, set after the intro and before the blocks appear, so their first frame
        // already sees it.
        heavyBikeTurnControls::levelClear = clear;
        engine::Object& near = engine::spawn(scenes::concreteBlock(0.f, ride.z() - 49.f));
        engine::Object& far = engine::spawn(scenes::concreteBlock(0.f, ride.z() - 51.f));
        ride.sim().frames(1);
        EXPECT_TRUE(near.activeSelf());
        // At 51 m the far block is past the limit and stays visible just in the cleared level; the
        // near one at 49 m stays in both cases.
        EXPECT_EQ(far.activeSelf(), clear);
    }
}

TEST(Track, BurningBarrelsCrackleUnlessSoundIsOff) {
    for (const int off : {0, 1}) {
        Ride ride({{"levels", 1}, {"SoundOff", off}});
        ride.sim().frames(2);
        const auto* barrel = engine::find("fireBarrel")->getComponent<engine::AudioSource>();
        EXPECT_EQ(barrel->enabled(), off == 0);
        EXPECT_EQ(barrel->isClipPlaying(), off == 0);
        // The shared source is set when sound is on and left empty when it is off, so code that
        // uses it has to check it first.
        EXPECT_EQ(static_cast<bool>(fireSound::audioSource), off == 0);
    }
}

TEST(Track, BrokenCratePiecesAreThrownOffAsTheyAppear) {
    Ride ride;
    ride.sim().frames(1);
    engine::Object& pile = engine::spawn(scenes::brokenCrates(5.6f, 0.f));
    ride.sim().frames(1);
    for (const auto& piece : pile.children()) {
        const glm::vec3 v = piece->getComponent<engine::Rigidbody>()->velocity();
        // Each component must be positive, so every piece flies up, forward and to the same side.
        for (const float axis : {v.x, v.y, v.z}) EXPECT_GT(axis, 0.f) << piece->name();
    }
}

}  // namespace
