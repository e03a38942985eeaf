// What hits leave behind: the player missile that wrecks the first traffic car it touches, gun
// hits on cars, debris thrown up, and wrecks falling apart into loose parts.
#include <gtest/gtest.h>

#include <set>

#include "combat/projectiles/ExplosionOnContact.h"
#include "combat/projectiles/missileHitEffect.h"
#include "combat/projectiles/missileScript.h"
#include "combat/weapons/weaponAI.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/media/AudioSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "ride/camera/cameraShake.h"
#include "ride/traffic/startMove.h"
#include "tests/combat/enemies/EnemyKit.h"

namespace {
using enemykit::EnemyRide;

// The traffic car group nearest ahead of the bike, put `ahead` metres in front of it in lane 4.
startMove& carAhead(EnemyRide& ride, float ahead) {
    // The car is whichever one the lookup returns, with no distance compared here; it is the move
    // on the next line that puts it in front of the bike.
    startMove* car = EnemyRide::one<startMove>();
    car->transform().setPosition({4.11f, 0.f, ride.z() + ahead});
    return *car;
}
// These helpers rely on the order of a car group's children: the whole car first, its wreck
// second. The collider is looked up by name inside the whole car, and the tests go on using it
// after that model has been hidden.
engine::Object& carModel(startMove& car) { return *car.object().children()[0]; }
engine::Object& wreckOf(startMove& car) { return *car.object().children()[1]; }
engine::Object& colliderOf(startMove& car) { return *carModel(car).findDeep("CarCollider"); }

// A player missile flying down lane 4 from `z`, as a test scene carries one.
missileScript& missileAt(EnemyRide& ride, float z) {
    auto o = engine::Object::create("playerMissile");
    o->transform().setPosition({4.11f, 0.5f, z});
    // Kinematic, so that the script alone moves the missile and gravity doesn't pull it down. The
    // trigger box reports contact without pushing the car.
    o->addComponent<engine::Rigidbody>().setKinematic(true);
    auto& box = o->addComponent<engine::BoxCollider>();
    box.setSize({0.3f, 0.3f, 1.f});
    box.setTrigger(true);
    auto& missile = o->addComponent<missileScript>();
    // The sound, bike and camera are filled in before the object is spawned, so the script has
    // them from its first moment in the scene. Spawning hands the object over to the engine, and
    // the returned reference stays valid until the engine destroys it.
    missile.explosionSound = {"missileBlast", 1.f};
    missile.bike = &ride.bikeObject();
    missile.cameraShakeScript = ride.mainCamera().getComponent<cameraShake>();
    engine::spawn(std::move(o));
    return missile;
}

TEST(Wrecks, APlayerMissileWrecksTheFirstCarItTouchesOnceAndPassesAWreckBy) {
    EnemyRide ride(13);
    startMove& car = carAhead(ride, 30.f);
    const int quota = weaponAI::noOfCarsHit;
    // The missile starts 10 m short of the car, which leaves room for the six frames of free
    // flight measured first. Six frames at 60 a second are a tenth of a second, so it should cover
    // a tenth of `kSpeed`.
    missileScript& missile = missileAt(ride, ride.z() + 20.f);
    const float z0 = missile.transform().position().z;
    ride.sim().frames(6);
    EXPECT_NEAR(missile.transform().position().z - z0, missileScript::kSpeed * 6.f / 60.f, 0.05f) << "straight down the road";
    ASSERT_TRUE(ride.sim().runUntil([&] { return car.missileHit; }, 2.f));
    EXPECT_TRUE(wreckOf(car).activeSelf());
    EXPECT_FALSE(carModel(car).activeSelf());
    EXPECT_EQ(weaponAI::noOfCarsHit, quota - 1);
    EXPECT_EQ(engine::AudioSystem::get().count("missileBlast"), 1);
    EXPECT_FALSE(missile.object().activeSelf()) << "the missile is spent";
    EXPECT_FLOAT_EQ(missile.cameraShakeScript->shakeAmount, 0.1f);
    // A second missile meets the wreck's group and flies on.
    missileScript& second = missileAt(ride, car.transform().position().z - 1.f);
    // The hit is handed in directly with the wrecked car's own collider, so the refusal is tested
    // whether or not the flight touches anything. The frames after it then let the missile pass
    // the wreck.
    second.explodeCar(colliderOf(car));
    ride.sim().frames(3);
    EXPECT_TRUE(second.object().activeSelf());
    EXPECT_EQ(weaponAI::noOfCarsHit, quota - 1);
    // A collider on the traffic layer with no car group above it is not a car.
    auto loose = engine::Object::create("LooseCar");
    // An object without a parent: the search for a car group above it finds nothing, and the
    // missile must be neither spent nor counted.
    second.explodeCar(engine::spawn(std::move(loose)));
    EXPECT_TRUE(second.object().activeSelf());
}

TEST(Wrecks, GunHitsCountOnACarThreeWreckItAndOnlyTheFirstWreckCountsForTheMission) {
    struct Case {
        const char* family;
        int shots;
    };
    // `shots` is the number of hits that wrecks a fresh car. The loop fires all but the last and
    // expects false each time; the last returns true, so a pistol gives false, false, true and a
    // missile true at once.
    for (const Case& c : {Case{"pistol", 3}, Case{"shotgun", 2}, Case{"riffle", 2}, Case{"missile", 1}}) {
        EnemyRide ride(13);
        startMove& car = carAhead(ride, 30.f);
        weaponAI& combat = *weaponAI::Instance;
        const int quota = weaponAI::noOfCarsHit;
        for (int shot = 1; shot < c.shots; ++shot) {
            EXPECT_FALSE(combat.explodeCar(colliderOf(car), c.family)) << c.family;
            EXPECT_TRUE(car.playHitEffectOnce) << c.family;
            // A hit only raises the effect flag and the car's next frame lowers it, so one frame
            // is run between shots to let each hit show its own effect.
            ride.sim().frames(1);
            EXPECT_FALSE(car.playHitEffectOnce) << "the hit effect went off";
        }
        EXPECT_TRUE(combat.explodeCar(colliderOf(car), c.family)) << c.family;
        EXPECT_TRUE(car.missileHit);
        EXPECT_EQ(weaponAI::noOfCarsHit, quota - 1);
        EXPECT_FALSE(combat.explodeCar(colliderOf(car), c.family)) << "a wreck is no second car";
        EXPECT_EQ(weaponAI::noOfCarsHit, quota - 1);
        // Past the quota, wrecks no longer lower it below nothing.
        weaponAI::noOfCarsHit = 0;
        startMove* other = nullptr;
        for (startMove* s : EnemyRide::all<startMove>())
            if (!s->missileHit) other = s;
        ASSERT_NE(other, nullptr);
        EXPECT_TRUE(combat.explodeCar(colliderOf(*other), "missile"));
        EXPECT_EQ(weaponAI::noOfCarsHit, 0);
    }
}

TEST(Wrecks, TheGunsLookForTheNearestUnwreckedCarAheadAndNoneOnceTheQuotaIsMetWithARivalInReach) {
    EnemyRide ride(13);
    weaponAI& combat = *weaponAI::Instance;
    startMove& car = carAhead(ride, 5.f);
    ride.sim().frames(1);
    ASSERT_TRUE(combat.GetCars(false));
    EXPECT_EQ(combat.GetCars(false), &colliderOf(car));
    // Only the flag is set, without a blast: the car stays where it is with its model showing, so
    // the flag alone must take it out of the search.
    car.missileHit = true;
    EXPECT_NE(combat.GetCars(false), &colliderOf(car));
    weaponAI::noOfCarsHit = 0;
    // Once the quota is zero the argument decides: false gives no car at all, while true still
    // finds one.
    EXPECT_EQ(combat.GetCars(false), nullptr);
    EXPECT_NE(combat.GetCars(true), nullptr);
    // Blocks share the cars' tag but have no car group: never a target.
    for (engine::Object* o : engine::findAllWithTag("newLevelHurdle")) EXPECT_TRUE(!combat.GetCars(true) || combat.GetCars(true) != o || o->parent());
}

TEST(Wrecks, DebrisFliesOffUpAndForwardAtOneToThreeAcrossAndTwoToFiveUp) {
    EnemyRide ride(13);
    auto piece = engine::Object::create("debris");
    piece->addComponent<engine::Rigidbody>();
    piece->addComponent<missileHitEffect>();
    // Hidden before it is spawned, so the original is never thrown. Each copy gets its velocity
    // when it is activated, which is why it can be read without running a frame.
    piece->setActive(false);
    engine::Object& original = engine::spawn(std::move(piece));
    std::set<float> across, up;
    // Sixty copies give 120 draws across and 60 up. If the values are equally likely, the chance
    // of missing one of the four upward speeds is about 4 × 0.75^60, roughly one in eight million,
    // so comparing whole sets is dependable.
    for (int i = 0; i < 60; ++i) {
        engine::Object& copy = engine::instantiate(original);
        copy.setActive(true);
        const glm::vec3 v = copy.getComponent<engine::Rigidbody>()->velocity();
        across.insert(v.x);
        across.insert(v.z);
        up.insert(v.y);
        engine::destroy(copy);
    }
    EXPECT_EQ(across, (std::set<float>{1.f, 2.f, 3.f}));
    EXPECT_EQ(up, (std::set<float>{2.f, 3.f, 4.f, 5.f}));
}

// A wreck of `parts` parts standing on nothing, hidden until shown.
ExplosionOnContact& wreck(int parts, float delay) {
    // The numbers below all differ from one another, so a setting copied into the wrong field
    // would show up in the tests.
    auto root = engine::Object::create("testWreck");
    root->transform().setPosition({3.f, 0.5f, 200.f});
    auto& falling = root->addComponent<ExplosionOnContact>();
    falling.DragChangeDelay = delay;
    falling.MetallicMat = {0.3f, 0.2f};
    falling.gMass = 12.f;
    falling.gDrag = 0.1f;
    falling.gAngularDrag = 0.2f;
    falling.gMaxAngularVelocity = 5.f;
    falling.PostExplosionDrag = 4.f;
    falling.PostExplosionAngularDrag = 6.f;
    // The parts are bare children without a body or collider; whatever they have of these later
    // was added when the wreck fell apart.
    for (int i = 0; i < parts; ++i) falling.ObjectsParts.emplace_back(&root->createChild("part" + std::to_string(i)));
    // Activation is what sets the wreck off, so it is spawned inactive and the test chooses the
    // moment.
    root->setActive(false);
    return *engine::spawn(std::move(root)).getComponent<ExplosionOnContact>();
}

TEST(Wrecks, AWreckFallsApartIntoLoosePartsWhoseDragIsRaisedThenDroppedOneAfterAnother) {
    EnemyRide ride(13);
    ExplosionOnContact& w = wreck(2, 0.5f);
    // The parts are fetched while still attached. They leave the wreck when it falls apart, so
    // they couldn't be reached through its children afterwards.
    engine::Object& a = *w.ObjectsParts[0];
    engine::Object& b = *w.ObjectsParts[1];
    w.object().setActive(true);
    ride.sim().frames(1);
    for (engine::Object* part : {&a, &b}) {
        EXPECT_EQ(part->parent(), nullptr);
        const auto* body = part->getComponent<engine::Rigidbody>();
        ASSERT_NE(body, nullptr);
        EXPECT_TRUE(body->useGravity());
        EXPECT_FLOAT_EQ(body->mass(), 12.f);
        EXPECT_FLOAT_EQ(body->drag(), 0.1f);
        EXPECT_FLOAT_EQ(body->angularDrag(), 0.2f);
        EXPECT_FLOAT_EQ(body->maxAngularVelocity(), 5.f);
        const auto* box = part->getComponent<engine::BoxCollider>();
        ASSERT_NE(box, nullptr);
        EXPECT_FALSE(box->isTrigger());
        EXPECT_FLOAT_EQ(box->material().friction, 0.3f);
    }
    const auto drags = [&] {
        return std::vector<float>{a.getComponent<engine::Rigidbody>()->drag(), b.getComponent<engine::Rigidbody>()->drag()};
    };
    ride.sim().seconds(0.6f);
    // With a delay of 0.5 s the first part's drag rises at 0.5 s; at 1 s it drops to zero as the
    // second part's rises, and at 1.5 s the second drops too. The samples at about 0.6, 1.1 and
    // 1.6 s fall between these changes.
    EXPECT_EQ(drags(), (std::vector<float>{4.f, 0.1f}));
    EXPECT_FLOAT_EQ(a.getComponent<engine::Rigidbody>()->angularDrag(), 6.f);
    ride.sim().seconds(0.5f);
    EXPECT_EQ(drags(), (std::vector<float>{0.f, 4.f}));
    ride.sim().seconds(0.5f);
    EXPECT_EQ(drags(), (std::vector<float>{0.f, 0.f}));
    // Again on the ground: nothing is detached twice, but the drag runs once more.
    w.Explode(glm::vec3(0.f));
    EXPECT_EQ(a.getComponents<engine::Rigidbody>().size(), 1u);
    ride.sim().seconds(0.6f);
    // The second part reads 0 here and not its first 0.1, because the earlier run ended by
    // clearing its drag and another `Explode` doesn't restore it.
    EXPECT_EQ(drags(), (std::vector<float>{4.f, 0.f}));
    // A part gone on the way is passed over.
    engine::destroy(b);
    // The part is destroyed in the middle of the run, before its own turn, while the wreck still
    // lists it. Getting through this second without a crash is the whole check.
    ride.sim().seconds(1.f);
}

TEST(Wrecks, AWreckWithoutPartsDoesNothingAndOneThatLandsOnTheGroundFallsApartAgain) {
    EnemyRide ride(13);
    ExplosionOnContact& empty = wreck(0, 0.2f);
    empty.object().setActive(true);
    ride.sim().seconds(0.5f);
    EXPECT_TRUE(empty.object().isLive());
    // A wreck body dropped onto a collider named "Ground".
    ExplosionOnContact& w = wreck(1, 0.2f);
    // The wreck itself needs a body with gravity and a solid box in order to land, as the helper
    // gives it neither.
    auto& body = w.object().addComponent<engine::Rigidbody>();
    body.setUseGravity(true);
    auto& box = w.object().addComponent<engine::BoxCollider>();
    box.setSize({0.5f, 0.5f, 0.5f});
    auto ground = engine::Object::create("Ground");
    ground->transform().setPosition({3.f, 0.f, 200.f});
    ground->addComponent<engine::BoxCollider>().setSize({4.f, 0.2f, 4.f});
    engine::spawn(std::move(ground));
    w.object().transform().setPosition({3.f, 3.f, 200.f});
    w.object().setActive(true);
    engine::Object& part = *w.ObjectsParts[0];
    // The first run is over by 0.4 s: the drag rises at 0.2 and drops at 0.4. The wreck's box
    // starts about 2.65 m above the ground's top, a fall of over 0.7 s at ordinary gravity, so
    // this sample comes after the run and before the landing.
    ride.sim().seconds(0.5f);
    ASSERT_EQ(part.parent(), nullptr);
    // Its first drag routine is over before it lands: a raised drag again means the ground set off another.
    EXPECT_FLOAT_EQ(part.getComponent<engine::Rigidbody>()->drag(), 0.f);
    ASSERT_TRUE(ride.sim().runUntil([&] { return part.getComponent<engine::Rigidbody>()->drag() == 4.f; }, 3.f));
}

}  // namespace
