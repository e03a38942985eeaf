/*
 * Sends bodies through triggers and into solids and checks which objects hear about it, how often
 * and in what order. Listeners on both sides record their calls as text, and the cases compare
 * those records after the simulation has run. A pair should give one enter, stays while it lasts
 * and one exit, also when a collider is switched off or its object destroyed midway. The fixture
 * removes the ground plane so that it cannot touch the bodies at y = 0.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "support/Sim.h"
#include "tests/engine/physics/PhysicsKit.h"

using namespace engine;
using namespace physicskit;

namespace {

using Calls = std::vector<std::string>;

// A body that slides along +z without gravity or friction at a steady speed.
Rigidbody& spawnSlider(const std::string& name, const glm::vec3& at, float speed, Object** objectOut = nullptr) {
    auto o = makeBox(name, at, {1, 1, 1});
    o->getComponent<BoxCollider>()->setMaterial({0.f, 0.f});
    auto& body = o->addComponent<Rigidbody>();
    body.setUseGravity(false);
    body.setVelocity({0, 0, speed});
    Object& spawned = spawn(std::move(o));
    // Callers that want to add a listener or switch off a collider later need the object as well;
    // the others leave the pointer null.
    if (objectOut) *objectOut = &spawned;
    return body;
}

class PhysicsEvents : public ::testing::Test {
protected:
    sim::Sim sim;
    // The simulation is a member and so exists before this runs, which lets the setting apply to
    // its world.
    void SetUp() override { Physics::ground().setPlane(false); }
};

TEST_F(PhysicsEvents, ABodyPassingThroughATriggerEntersOnceAndExitsOnce) {
    Object& gate = spawnBox("Gate", {0, 0, 5}, {3, 3, 0.5f}, true);
    auto& gateEars = gate.addComponent<Listener>();
    Object* rider = nullptr;
    Rigidbody& body = spawnSlider("Rider", {0, 0, 0}, 10.f, &rider);
    auto& riderEars = rider->addComponent<Listener>();
    sim.seconds(1.5f);
    EXPECT_EQ(gateEars.changes(), (Calls{"triggerEnter Rider", "triggerExit Rider"}));
    EXPECT_EQ(riderEars.changes(), (Calls{"triggerEnter Gate", "triggerExit Gate"}));
    // The two overlap while the rider's centre goes from 4.25 to 5.75. That is 1.5 m, or 0.15 s at
    // this speed, about seven steps of 0.02 s.
    EXPECT_GT(riderEars.count("triggerStay"), 3);
    EXPECT_NEAR(body.velocity().z, 10.f, 1e-4f);  // triggers never push
    EXPECT_GT(body.position().z, 14.f);
}

TEST_F(PhysicsEvents, AFastThinPairStillMeets) {
    // 40 m/s moves 0.8 m a step: more than the gate and the rider together are deep.
    auto o = Object::create("Dart");
    o->addComponent<SphereCollider>().setRadius(0.1f);
    auto& body = o->addComponent<Rigidbody>();
    body.setUseGravity(false);
    body.setVelocity({0, 0, 40});
    auto& dartEars = o->addComponent<Listener>();
    spawn(std::move(o));
    spawnBox("Line", {0, 0, 10}, {3, 3, 0.05f}, true);
    sim.seconds(1.f);
    // Steps of 0.8 m put the dart at 9.6 and then 10.4, while it overlaps the line only between
    // 9.875 and 10.125. Looking at end positions alone would miss it, so the path between them has
    // to count.
    EXPECT_EQ(dartEars.changes(), (Calls{"triggerEnter Line", "triggerExit Line"}));
}

TEST_F(PhysicsEvents, ASolidContactReachesBothObjectsAndTheBodyOfAChildCollider) {
    Object& wall = spawnBox("Wall", {0, 0, 5}, {4, 4, 1});
    // Tag and layer are set before the impact because the bike's listener copies them from the
    // contact it receives.
    wall.setTag("car");
    wall.setLayer(14);
    auto& wallEars = wall.addComponent<Listener>();
    // The body's collider sits on a child: both the child and the body's object hear it.
    auto root = Object::create("bikeParent");
    auto& body = root->addComponent<Rigidbody>();
    body.setUseGravity(false);
    body.setVelocity({0, 0, 6});
    auto& rootEars = root->addComponent<Listener>();
    auto& part = root->createChild("Frame");
    part.addComponent<BoxCollider>();
    auto& partEars = part.addComponent<Listener>();
    spawn(std::move(root));
    sim.seconds(1.f);
    // The bike's front covers 4 m at 6 m/s and arrives after about 0.67 s, so the contact is
    // already going on at 1 s. Each listener still counts a single enter.
    EXPECT_EQ(wallEars.count("contactEnter"), 1);
    EXPECT_EQ(partEars.count("contactEnter"), 1);
    EXPECT_EQ(rootEars.count("contactEnter"), 1);
    // The wall is told the object that holds the collider, the child, and not the one that holds
    // the body.
    EXPECT_EQ(wallEars.calls.front(), "contactEnter Frame");
    EXPECT_EQ(rootEars.calls.front(), "contactEnter Wall");
    EXPECT_EQ(rootEars.lastTag, "car");
    EXPECT_EQ(rootEars.lastLayer, 14);
    // The wall is 1 deep and centred at 5, so its near face is at 4.5.
    EXPECT_NEAR(rootEars.lastPoint.z, 4.5f, 0.05f);
    EXPECT_NEAR(rootEars.lastNormal.z, -1.f, 1e-3f);  // from the wall toward the bike
    EXPECT_NEAR(wallEars.lastNormal.z, 1.f, 1e-3f);
    EXPECT_NEAR(body.velocity().z, 0.f, 0.01f);       // solids push
    // Backing away ends the contact.
    body.setVelocity({0, 0, -3});
    sim.seconds(0.5f);
    EXPECT_EQ(rootEars.count("contactExit"), 1);
    EXPECT_EQ(wallEars.count("contactExit"), 1);
}

TEST_F(PhysicsEvents, DisabledCollidersInactiveObjectsAndDisabledBodiesTakeNoPart) {
    Object& off = spawnBox("Off", {0, 0, 3}, {3, 3, 0.5f}, true);
    // Three ways of being out of play lie in the rider's path: a trigger with its collider off, an
    // inactive object, and a solid with its collider off. The rider must pass them in silence and
    // at full speed, to about 15.
    off.getComponent<BoxCollider>()->setEnabled(false);
    Object& hidden = spawnBox("Hidden", {0, 0, 6}, {3, 3, 0.5f}, true);
    hidden.setActive(false);
    Object& wall = spawnBox("Wall", {0, 0, 9}, {3, 3, 0.5f});
    wall.getComponent<BoxCollider>()->setEnabled(false);
    Object* rider = nullptr;
    Rigidbody& body = spawnSlider("Rider", {0, 0, 0}, 10.f, &rider);
    auto& ears = rider->addComponent<Listener>();
    // A second body whose Rigidbody is switched off: it stays put, its collider is a plain solid.
    Rigidbody& parked = spawnBody("Parked", {5, 2, 0}, {1, 1, 1});
    parked.setEnabled(false);
    sim.seconds(1.5f);
    EXPECT_TRUE(ears.calls.empty());
    EXPECT_GT(body.position().z, 14.f);
    EXPECT_EQ(parked.position(), glm::vec3(5, 2, 0));
    // A disabled body gives up its colliders, but they stay in the world, so the ray from above
    // still hits the box.
    EXPECT_EQ(parked.getComponent<BoxCollider>()->attachedRigidbody(), nullptr);
    EXPECT_TRUE(Physics::raycast({5, 10, 0}, {0, -1, 0}, 20.f));
}

TEST_F(PhysicsEvents, SwitchingOffOrDestroyingInsideATriggerEndsItForTheOtherSide) {
    Object& zone = spawnBox("Zone", {0, 0, 0}, {10, 10, 10}, true);
    auto& zoneEars = zone.addComponent<Listener>();
    Object* a = nullptr;
    Object* b = nullptr;
    spawnSlider("A", {-2, 0, 0}, 0.f, &a);
    spawnSlider("B", {2, 0, 0}, 0.f, &b);
    Calls aHeard;
    // The listener goes away together with its object, so A's calls are also kept in a vector
    // owned by the test.
    a->addComponent<Listener>().journal = &aHeard;
    auto& bEars = b->addComponent<Listener>();
    // Both boxes stand still inside the zone and 4 m apart, so they touch the zone but not each
    // other.
    sim.frames(3);
    ASSERT_EQ(zoneEars.count("triggerEnter"), 2);

    destroy(*a);
    sim.frames(1);
    const std::size_t aCalls = aHeard.size();
    b->getComponent<BoxCollider>()->setEnabled(false);
    // Taken right after the switch-off, so that anything B hears in the following frames would
    // show up as a difference.
    const std::size_t bHeard = bEars.calls.size();
    sim.frames(10);
    EXPECT_EQ(zoneEars.count("triggerExit"), 2);
    EXPECT_EQ(zoneEars.changes().back(), "triggerExit B");
    EXPECT_EQ(aHeard.size(), aCalls);  // the leaving sides hear nothing more
    EXPECT_EQ(aHeard.back(), "A: triggerStay Zone");
    EXPECT_EQ(bEars.calls.size(), bHeard);
    EXPECT_EQ(zoneEars.calls.back(), "triggerExit B");  // and no stays after

    // Back on: it enters again.
    b->getComponent<BoxCollider>()->setEnabled(true);
    sim.frames(3);
    // The third enter is B's second; A is gone for good.
    EXPECT_EQ(zoneEars.count("triggerEnter"), 3);
}

TEST_F(PhysicsEvents, AHandlerThatSwitchesTheOtherColliderOffEndsThePairOnce) {
    // The bike switches a mine's collider off when it touches it.
    class MineSweeper : public Component {
    public:
        int contacts = 0;
        // The contact's collider is the other side's, here the mine's. Disabling it inside the
        // handler changes the pair while its calls are still being delivered.
        void onContact(const Contact& c) override {
            ++contacts;
            c.collider->setEnabled(false);
        }
    };
    Object& mine = spawnBox("Mine", {0, 0, 3}, {1, 1, 1});
    auto& mineEars = mine.addComponent<Listener>();
    Object* bike = nullptr;
    Rigidbody& body = spawnSlider("Bike", {0, 0, 0}, 5.f, &bike);
    auto& sweeper = bike->addComponent<MineSweeper>();
    // Added after the sweeper on the same object, this listener must still get the enter and
    // exactly one exit.
    auto& bikeEars = bike->addComponent<Listener>();
    sim.seconds(2.f);
    EXPECT_EQ(sweeper.contacts, 1);
    EXPECT_EQ(bikeEars.changes(), (Calls{"contactEnter Mine", "contactExit Mine"}));
    EXPECT_LE(mineEars.calls.size(), 1u);  // at most the enter it heard before it went off
    // The bike met a solid mine at z = 2 and may have lost speed there, so its velocity is set
    // again. Two seconds at 5 m/s then carry it some 10 m further.
    body.setVelocity({0, 0, 5});
    sim.seconds(2.f);
    EXPECT_GT(body.position().z, 8.f);     // the bike rides on through where it was
    EXPECT_EQ(sweeper.contacts, 1);
}

}  // namespace
