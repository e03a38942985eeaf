// The rival parts that no game scene carries, on test rivals of their own in the ride: the
// wide-band driver of the tall rider and the rival melee attacker.
#include <gtest/gtest.h>

#include <string>

#include "combat/rivals/OpponentWeaponAI.h"
#include "combat/rivals/newlevelHeavy.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "tests/combat/CombatKit.h"

namespace {

using combatkit::Fight;

constexpr const char* kMeshes[] = {"biker-v3", "bike_crb", "biker_fat-01", "bike_body"};

// A tall rival on its physics bike far off the road's right edge, beside the player's start.
newlevelHeavy& tallRival(Fight& ride) {
    auto root = engine::Object::create("tallRival");
    root->setLayer(engine::LayerMask::NameToLayer("Rival"));
    root->transform().setLocalPosition({newlevelHeavy::kLane, 0.05f, ride.z()});
    auto& body = root->addComponent<engine::Rigidbody>();
    body.setMass(100.f);
    body.setDrag(0.125f);
    body.setConstraints(engine::Rigidbody::FreezePositionX | engine::Rigidbody::FreezeRotation);
    auto& frame = root->addComponent<engine::BoxCollider>();
    frame.setCenter({0.f, 0.75f, -0.1f});
    frame.setSize({0.2f, 0.6f, 2.f});
    engine::Object& rear = root->createChild("wheel_r");
    rear.transform().setLocalPosition({0.f, 0.475f, -1.09f});
    auto& wheel = rear.addComponent<engine::WheelCollider>();
    wheel.setRadius(0.33f);
    wheel.setSuspensionDistance(0.2f);
    engine::Object& model = root->createChild("opponentTallguys");
    auto& clips = model.addComponent<engine::Animation>();
    clips.setPlayAutomatically(false);
    for (const char* clip : {"race", "death"}) clips.addClip(engine::AnimationClip{clip, 1.f, engine::WrapMode::Loop, {}});
    for (const char* mesh : kMeshes)
        model.createChild(mesh).addComponent<engine::Renderer>(std::make_shared<engine::Material>(mesh));
    auto& driver = root->addComponent<newlevelHeavy>();
    driver.wheel_r = &wheel;
    driver.wheel_r_player = ride.bike().wheel_r;
    driver.playerTransform = &ride.bikeObject();
    for (int i = 1; i <= 5; ++i) {
        driver.bike.push_back({"tallPaint" + std::to_string(i), 64, 64});
        driver.biker.push_back({"tallCostume" + std::to_string(i), 64, 64});
    }
    return *engine::spawn(std::move(root)).getComponent<newlevelHeavy>();
}

const std::string& look(newlevelHeavy& driver, const char* mesh) {
    return driver.object().findChild(std::string("opponentTallguys/") + mesh)->getComponent<engine::Renderer>()->material().mainTexture()->name;
}

TEST(OlderRivals, TheTallRiderKeepsItsOwnLaneFiveBehindThePlayer) {
    Fight ride;
    ride.frames(1);
    newlevelHeavy& driver = tallRival(ride);
    ride.frames(1);
    EXPECT_FALSE(driver.FollowPlayer);
    EXPECT_EQ(driver.xPosition, newlevelHeavy::kLane);
    ASSERT_TRUE(ride.until([&] { return driver.FollowPlayer; }, 2.5f));
    EXPECT_NEAR(ride.z() - driver.transform().position().z, 5.f, 0.01f);
    EXPECT_FLOAT_EQ(driver.transform().position().x, newlevelHeavy::kLane);
    // Its reset puts it the level's enemy distance behind, in its first costume on its reset meshes.
    driver.resetPosition();
    EXPECT_NEAR(ride.z() - driver.transform().position().z, 100.f, 0.01f);
    EXPECT_EQ(look(driver, "biker-v3"), "tallCostume1");
    EXPECT_EQ(look(driver, "bike_crb"), "tallPaint1");
    EXPECT_EQ(driver.bikerCostume, 1);
}

// Only a car throws it: it dies, and 3 s later rides on twenty ahead in the next costume.
TEST(OlderRivals, OnlyACarThrowsTheTallRider) {
    for (const char* tag : {"newLevelHurdle", "car"}) {
        Fight ride;
        ride.untilIntroEnds();
        newlevelHeavy& driver = tallRival(ride);
        ride.frames(1);
        auto o = engine::Object::create(tag);
        o->setTag(tag);
        const glm::vec3 at = driver.transform().position();
        o->transform().setLocalPosition({at.x, 0.f, at.z + 1.f});
        auto& box = o->addComponent<engine::BoxCollider>();
        box.setCenter({0.f, 0.6f, 0.f});
        box.setSize({1.5f, 1.2f, 0.5f});  // wide: a dodge does not take the rival out of it
        engine::spawn(std::move(o));
        ride.frames(1);
        const bool car = std::string(tag) == "car";
        EXPECT_EQ(driver.itselfCrashed, car) << tag;
        if (!car) continue;
        auto& clips = *driver.object().findChild("opponentTallguys")->getComponent<engine::Animation>();
        EXPECT_TRUE(clips.isPlaying("death"));
        const float z = driver.transform().position().z;
        const float crashed = engine::Time::time();
        ASSERT_TRUE(ride.until([&] { return !driver.itselfCrashed; }, 4.f));
        EXPECT_NEAR(engine::Time::time() - crashed, 3.f, 0.02f);
        EXPECT_TRUE(clips.isPlaying("race"));
        EXPECT_GT(driver.transform().position().z - z, 19.f);
        EXPECT_EQ(look(driver, "biker_fat-01"), "tallCostume1");
        EXPECT_EQ(driver.bikeCostume, 1);
    }
}

// The rival melee attacker switches itself off, and a swing of it, asked for, runs its course: the
// weaponised model, the swinging copy from 0.2 s to 0.55 s, the end at half the clip, the rider's
// kick re-armed.
TEST(OlderRivals, TheRivalMeleeAttackerSwitchesItselfOffYetSwingsWhenAsked) {
    Fight ride;
    ride.untilIntroEnds();
    engine::Object& rival = ride.leftRival();
    ride.hold(rival, -1.f);
    // Its models and weapons beside the rider model, on the rival's root.
    const auto part = [&](const char* name, bool shown) {
        engine::Object& o = rival.createChild(name);
        o.setActive(shown);
        return engine::Ref<engine::Object>(&o);
    };
    auto normal = part("normal", true), armed = part("armed", false), held = part("batHeld", true),
         swinging = part("batSwinging", false);
    armed->addComponent<engine::Animation>().addClip(engine::AnimationClip{"batLeft", 1.6f, engine::WrapMode::Once, {}});
    auto& melee = rival.addComponent<OpponentWeaponAI>();
    melee.normalPlayer = normal;
    melee.weaponisedPlayer = armed;
    melee.batWeaponised = held;
    melee.batLeftInner = swinging;
    EXPECT_FALSE(melee.enabled());

    Fight::kick(rival).attackOnce = false;
    melee.playerBatLeftAttack();
    EXPECT_TRUE(melee.isAttacking);
    EXPECT_TRUE(armed->activeSelf());
    EXPECT_FALSE(normal->activeSelf());
    ride.seconds(0.25f);
    EXPECT_TRUE(swinging->activeSelf());
    EXPECT_FALSE(held->activeSelf());
    ride.seconds(0.35f);
    EXPECT_FALSE(swinging->activeSelf());
    EXPECT_TRUE(held->activeSelf());
    ride.seconds(0.25f);
    EXPECT_FALSE(melee.isAttacking);
    EXPECT_TRUE(normal->activeSelf());
    EXPECT_TRUE(Fight::kick(rival).attackOnce);
}

}  // namespace
