/*
 * Casts rays at boxes, spheres and capsules and checks what they hit, where and in what order. The
 * cases cover layer masks, triggers, rays that start inside a collider, curved and turned shapes,
 * and a long row of colliders of which some move. Expected distances follow from the positions and
 * sizes given at the spawn. Several queries come straight after a change, with no frame in
 * between, so they also show that rays see the current state.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Random.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "support/Sim.h"
#include "tests/engine/physics/PhysicsKit.h"

using namespace engine;
using namespace physicskit;

namespace {

TEST(PhysicsRaycast, TheNearestHitWithItsPointNormalDistanceAndBody) {
    sim::Sim sim;
    spawnBox("Far", {0, 0.5f, 20}, {2, 1, 1});
    auto root = makeBox("Car", {0, 0.5f, 10}, {2, 1, 2});
    auto& sensor = root->createChild("Bumper");
    // The sphere's centre is at 10 − 1.5 = 8.5 and its front at 8, ahead of the car's own front at
    // 9. It has no body of its own and belongs to the one on the root.
    sensor.transform().setLocalPosition({0, 0, -1.5f});
    sensor.addComponent<SphereCollider>().setRadius(0.5f);
    root->addComponent<Rigidbody>().setKinematic(true);
    spawn(std::move(root));

    RaycastHit hit;
    // The direction has length 2, yet the distance comes out as 8, so it is measured in world
    // units and not in multiples of the vector.
    ASSERT_TRUE(Physics::raycast({0, 0.5f, 0}, {0, 0, 2}, 100.f, LayerMask::kAll, hit));
    EXPECT_EQ(hit.object().name(), "Bumper");
    EXPECT_NEAR(hit.distance, 8.f, 1e-4f);
    EXPECT_NEAR(hit.point.z, 8.f, 1e-4f);
    EXPECT_NEAR(hit.normal.z, -1.f, 1e-4f);
    EXPECT_EQ(hit.transform().object().name(), "Car");  // the body's transform
    ASSERT_NE(hit.rigidbody, nullptr);

    EXPECT_FALSE(Physics::raycast({0, 0.5f, 0}, {0, 0, 1}, 7.9f));  // too short
    ASSERT_TRUE(Physics::raycast({0, 3, 20}, {0, -1, 0}, 10.f, LayerMask::kAll, hit));
    EXPECT_EQ(hit.object().name(), "Far");
    EXPECT_EQ(&hit.transform(), &hit.object().transform());  // no body: its own
    EXPECT_NEAR(hit.point.y, 1.f, 1e-4f);
    EXPECT_NEAR(hit.normal.y, 1.f, 1e-4f);

    // Hits come back sorted by distance: 8, 9 and 19.5.
    const auto all = Physics::raycastAll({0, 0.5f, 0}, {0, 0, 1}, 100.f);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].object().name(), "Bumper");
    EXPECT_EQ(all[1].object().name(), "Car");
    EXPECT_EQ(all[2].object().name(), "Far");
}

TEST(PhysicsRaycast, MasksTriggersAndTheColliderTheRayStartsIn) {
    sim::Sim sim;
    // Along x the boxes lie in this order: own up to 0.1, zone from 0.1 to 0.2, rival from 0.25 to
    // 0.75, car from 0.8 to 1.0. Each query picks another one by mask or trigger flag.
    Object& rival = spawnBox("opponentFatguy", {0.5f, 0.5f, 0}, {0.5f, 1, 1});
    rival.setLayer(LayerMask::NameToLayer("Rival"));
    Object& car = spawnBox("Car", {0.9f, 0.5f, 0}, {0.2f, 1, 1});
    car.setLayer(LayerMask::NameToLayer("Traffic"));
    Object& zone = spawnBox("Zone", {0.15f, 0.5f, 0}, {0.1f, 1, 1}, true);
    zone.setLayer(LayerMask::NameToLayer("Rival"));
    Object& own = spawnBox("bikeParent", {0, 0.5f, 0}, {0.2f, 1, 1});
    own.setLayer(LayerMask::NameToLayer("Player"));

    RaycastHit hit;
    const glm::vec3 hand(0, 0.5f, 0);  // inside the player's own box
    // 256 is 1 << 8. The zone shares that layer and is nearer, but triggers are skipped unless
    // asked for.
    ASSERT_TRUE(Physics::raycast(hand, {1, 0, 0}, 2.f, 256, hit));  // layer 8 only
    EXPECT_EQ(hit.object().name(), "opponentFatguy");
    ASSERT_TRUE(Physics::raycast(hand, {1, 0, 0}, 2.f, LayerMask::GetMask({"Traffic"}), hit));
    EXPECT_EQ(hit.object().name(), "Car");
    // The mask lets the player's layer through as well, but a collider that contains the ray's
    // start is not reported.
    ASSERT_TRUE(Physics::raycast(hand, {1, 0, 0}, 2.f, LayerMask::kAll, hit, true));
    EXPECT_EQ(hit.object().name(), "Zone");
    EXPECT_FALSE(Physics::raycast(hand, {1, 0, 0}, 2.f, LayerMask::GetMask({"Player"})));  // only the one it is in
    EXPECT_FALSE(Physics::raycast(hand, {-1, 0, 0}, 2.f));
    EXPECT_FALSE(Physics::raycast(hand, {0, 0, 0}, 2.f));  // no direction

    // Masks add up one bit per layer: 256 for layer 8 plus 2048 for layer 11. An unknown name adds
    // no bit.
    EXPECT_EQ(LayerMask::GetMask({"Rival", "Obstacle"}), 2304);
    EXPECT_EQ(LayerMask::GetMask({"Player"}), 512);
    EXPECT_EQ(LayerMask::LayerToName(14), "Traffic");
    EXPECT_EQ(LayerMask::NameToLayer("Nowhere"), -1);
    EXPECT_EQ(LayerMask::GetMask({"Nowhere"}), 0);
}

TEST(PhysicsRaycast, RoundShapesAndTurnedBoxes) {
    sim::Sim sim;
    auto o = Object::create("Gangster");
    o->transform().setLocalPosition({0, 0, 10});
    auto& capsule = o->addComponent<CapsuleCollider>();
    capsule.setRadius(0.3f);
    // The height includes both caps, so the straight side runs from −0.6 to 0.6 and the top is at
    // 0.9.
    capsule.setHeight(1.8f);
    spawn(std::move(o));
    auto turned = makeBox("Ramp", {5, 0, 10}, {1, 1, 1});
    turned->transform().setLocalEulerAngles({0, 45, 0});
    spawn(std::move(turned));

    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast({0, 0.5f, 0}, {0, 0, 1}, 20.f, LayerMask::kAll, hit));  // the side
    EXPECT_NEAR(hit.distance, 9.7f, 1e-3f);
    ASSERT_TRUE(Physics::raycast({0, 5, 10}, {0, -1, 0}, 20.f, LayerMask::kAll, hit));  // the top cap
    EXPECT_NEAR(hit.point.y, 0.9f, 1e-3f);
    ASSERT_TRUE(Physics::raycast({0, 0.7f, 0}, {0, 0, 1}, 20.f, LayerMask::kAll, hit));  // into the cap's curve
    // At 0.7 the ray is 0.1 above the cap's centre, where the surface has curved back to √(0.09 −
    // 0.01) ≈ 0.283 from the axis. The hit is therefore at about 9.717.
    EXPECT_GT(hit.distance, 9.7f);
    EXPECT_GT(hit.normal.y, 0.f);
    ASSERT_TRUE(Physics::raycast({5, 0, 0}, {0, 0, 1}, 20.f, LayerMask::kAll, hit));
    // Turned by 45°, the unit box shows an edge at half its diagonal, √0.5 ≈ 0.707, before its
    // centre.
    EXPECT_NEAR(hit.distance, 10.f - std::sqrt(0.5f), 1e-3f);  // a corner points at us
    // Shrinking the capsule is seen at once.
    capsule.setRadius(0.1f);
    ASSERT_TRUE(Physics::raycast({0, 0.5f, 0}, {0, 0, 1}, 20.f, LayerMask::kAll, hit));
    EXPECT_NEAR(hit.distance, 9.9f, 1e-3f);
}

TEST(PhysicsRaycast, HundredsOfCollidersAlongTheRoadAndOnesThatMove) {
    sim::Sim sim;
    std::vector<Object*> boxes;
    for (int i = 0; i < 500; ++i) boxes.push_back(&spawnBox("Hurdle" + std::to_string(i), {0, 0.5f, i * 4.f}, {1, 1, 1}));
    spawnBox("Verge", {10, 0.5f, 1000}, {1, 1, 2000});  // one collider as long as the road
    sim.frames(2);
    for (int k = 0; k < 300; ++k) {
        const float z = Random::Range(-10.f, 2010.f);
        const int nearest = static_cast<int>(std::lround(z / 4.f));
        // The expected answer is computed without the physics. At z = 400.3 the nearest hurdle is
        // number 100, 0.3 away, so it is hit; at 401 it is 1 away and the ray misses. The range
        // runs past both ends of the row to test those too.
        const bool onBox = nearest >= 0 && nearest < 500 && std::abs(z - nearest * 4.f) <= 0.5f;
        RaycastHit hit;
        const bool found = Physics::raycast({0, 5, z}, {0, -1, 0}, 10.f, LayerMask::kAll, hit);
        ASSERT_EQ(found, onBox) << "z " << z;
        if (found) {
            EXPECT_EQ(hit.object().name(), "Hurdle" + std::to_string(nearest));
        }
        EXPECT_EQ(Physics::raycast({10, 5, z}, {0, -1, 0}, 10.f), z >= 0.f && z <= 2000.f);
    }
    // Moved by game code (65 back, as traffic does): the next ray, in the same frame, sees it there.
    boxes[100]->transform().setPosition({0, 0.5f, 400.f - 65.f});
    RaycastHit hit;
    EXPECT_FALSE(Physics::raycast({0, 5, 400}, {0, -1, 0}, 10.f));
    // At 335 the moved box is alone: its neighbours at 332 and 336 end at 332.5 and begin at
    // 335.5.
    ASSERT_TRUE(Physics::raycast({0, 5, 335}, {0, -1, 0}, 10.f, LayerMask::kAll, hit));
    EXPECT_EQ(hit.object().name(), "Hurdle100");
    // Its parent moving carries it too.
    auto& holder = spawn(Object::create("Holder"));
    // The holder is still at the origin, so the hurdle remains at 800 until the holder moves and
    // takes it along.
    boxes[200]->transform().setParent(&holder.transform());
    holder.transform().setPosition({0, 0, 1000});
    EXPECT_FALSE(Physics::raycast({0, 5, 800}, {0, -1, 0}, 10.f));
    EXPECT_TRUE(Physics::raycast({0, 5, 1800}, {0, -1, 0}, 10.f));
}

}  // namespace
