// What the ride scene must hold for the ride's components to find what they expect.
#include <gtest/gtest.h>

#include "combat/weapons/WeaponLauncher.h"
#include "combat/weapons/weaponAI.h"
#include "engine/core/Resources.h"
#include "engine/media/ParticleSystem.h"
#include "ride/track/boostercollision.h"
#include "ride/track/coinManager.h"
#include "ride/track/coinsParentScript.h"
#include "engine/media/Animation.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/ui/Joystick.h"
#include "framework/startup/bikeSelection.h"
#include "ride/bike/global_var.h"
#include "ride/bike/position_ramp.h"
#include "ride/camera/cameraShake.h"
#include "ride/camera/startAnimation.h"
#include "ride/track/rampManagment.h"
#include "scenes/ride/RiderModels.h"
#include "tests/ride/RideKit.h"

namespace {

// Shared by the test of the rider in the scene and the test of the rider templates. A clip added
// here is required of both.
constexpr const char* kRiderClips[] = {"drive-loop",      "brake",          "drive-boost",     "idle",
                                       "drive-kick2",     "drive-kick1",    "death",           "survive",
                                       "unstable",        "drive-hit2",     "extra-stop",      "atk_cold_L_axe",
                                       "atk_cold_R_axe",  "atk_cold_L_stick", "atk_cold_R_stick", "atk_qiang_LF_00",
                                       "atk_riffle_LR_90"};
// Where the combat controller finds the weapons, their trails and flashes, and the hands.
constexpr const char* kCombatParts[] = {
    "Root_Bone/Bip01/Bip01 Pelvis/Bip01 Spine/Bip01 Spine1/Weapons/Weapons_L_01/baseball_bat_L/Trail",
    "Root_Bone/Bip01/Bip01 Pelvis/Bip01 Spine/Bip01 Spine1/Weapons/Weapons_L_01/Axe_L/Trail_Right",
    "Root_Bone/Bip01/Bip01 Pelvis/Bip01 Spine/Bip01 Spine1/Weapons/Weapons_L_02/SM_Wep_Revolver_01/muzzleFlash",
    "Root_Bone/Bip01/Bip01 Pelvis/Bip01 Spine/Bip01 Spine1/Weapons/Weapons_L_02/rocketLancher/Rocket",
    "Root_Bone/Bip01/Bip01 Pelvis/Bip01 Spine/Bip01 Spine1/Bip01 Neck/Bip01 L Clavicle/Bip01 L UpperArm/"
    "Bip01 L Forearm/Bip01 L Hand/left raycast",
    "Root_Bone/Bip01/Bip01 Pelvis/Bip01 Spine/Bip01 Spine1/Bip01 Neck/Bip01 R Clavicle/Bip01 R UpperArm/"
    "Bip01 R Forearm/Bip01 R Hand/right raycast"};

// Checks the links between the bike and its rider by address. A reference that points at another
// object with the same name fails, where a comparison of names would pass.
TEST(DesertRideScene, TheBikeItsRiderAndTheirParts) {
    ridekit::Ride ride;
    ride.sim().frames(1);
    engine::Object& bike = ride.bikeObject();
    EXPECT_EQ(bike.name(), "bikeParent");
    EXPECT_NE(bike.getComponent<engine::Rigidbody>(), nullptr);
    EXPECT_NE(bike.getComponent<global_var>(), nullptr);
    EXPECT_NE(bike.getComponent<tiltControl>(), nullptr);
    // The steering and the bike script each hold their own reference to the root object, and both
    // must lead to this one.
    EXPECT_EQ(ride.steering().parentPlayer.get(), &bike);
    EXPECT_EQ(ride.bike().parent.get(), &bike);
    EXPECT_EQ(&ride.bike().wheel_F->object(), bike.findChild("wheel_F"));
    EXPECT_EQ(&ride.bike().wheel_r->object(), bike.findChild("wheel_r"));
    EXPECT_EQ(ride.bike().COM.get(), bike.findChild("COM"));
    // The body's centre of mass is expected in the same local coordinates as the COM child, so
    // moving that child without updating the body breaks the match.
    EXPECT_EQ(bike.getComponent<engine::Rigidbody>()->centerOfMass(), bike.findChild("COM")->transform().localPosition());
    // A kinematic body is not moved by forces, so the ride needs this off from the first frame.
    EXPECT_FALSE(bike.getComponent<engine::Rigidbody>()->isKinematic());
    // The loop runs over the addresses of the two references, so nothing is copied. Both effects
    // must be present, since they are dereferenced, and both must start hidden.
    for (const auto* effect : {&ride.bike().explosion, &ride.bike().shieldEffect}) EXPECT_FALSE((*effect)->activeSelf());
    // The rear wheel stands where the rider models want it.
    EXPECT_EQ(ride.bike().wheel_r->transform().localPosition(), glm::vec3(0.f, 0.475f, -1.091508f));

    engine::Object& rider = *ride.bike().player;
    EXPECT_EQ(rider.name(), "Player");
    EXPECT_EQ(rider.parent(), &bike);
    // Names with slashes are paths walked down from the rider, so the bones between must keep
    // their names and their order as well.
    for (const char* part : {"biker-v3", "bike_crb", "Root_Bone/Bip01/Bip01 Pelvis/Bip01 Spine/Bip01 Spine1/Weapons",
                             "hand", "leg", "raceSound", "rampSound", "nitroLeft", "nitroRight"})
        EXPECT_NE(rider.findChild(part), nullptr) << part;
    const auto& clips = *rider.getComponent<engine::Animation>();
    for (const char* clip : kRiderClips) EXPECT_TRUE(clips.hasClip(clip)) << clip;
    // These are exact sizes, so adding a shirt or a bike texture means changing the number here.
    EXPECT_EQ(ride.rider().shirts.size(), 10u);
    EXPECT_EQ(ride.rider().bikeTexture.size(), 5u);
    EXPECT_TRUE(ride.rider().bikerMat && ride.rider().bikeMat);
    EXPECT_TRUE(ride.rider().hand && ride.rider().leg && ride.rider().raceSound);
}

// Looks first at the templates as loaded, without placing them in the scene, and then reloads the
// ride to see one of them chosen as the rider.
TEST(DesertRideScene, TheFourRiderTemplatesAndTheRagdoll) {
    ridekit::Ride ride;
    for (const char* path : scenes::kRiderModels) {
        const engine::Object* model = engine::Resources::load(path);
        ASSERT_NE(model, nullptr) << path;
        // The assertion stops the test before the model is used any further. The animation
        // component on the next line has no such check and is dereferenced directly.
        ASSERT_NE(model->getComponent<heavyBikeTurnControls>(), nullptr) << path;
        for (const char* clip : kRiderClips) EXPECT_TRUE(model->getComponent<engine::Animation>()->hasClip(clip)) << path;
        // Every template must hold the same part paths, because the weapons, trails and hands are
        // looked up by path whichever rider was chosen.
        for (const char* part : kCombatParts) EXPECT_NE(model->findChild(part), nullptr) << path << " " << part;
    }
    const engine::Object* ragdoll = engine::Resources::load(scenes::kRagdoll);
    ASSERT_NE(ragdoll, nullptr);
    // findDeep is given just a bone's name here, where the riders' parts are found by full path.
    // The result is dereferenced, so the bone must exist for the check to run at all.
    EXPECT_NE(ragdoll->findDeep("Bip01")->getComponent<engine::Rigidbody>(), nullptr);
    EXPECT_NE(ragdoll->findDeep("biker-v3"), nullptr);

    // The second bike's first rider, by its place in the list.
    bikeSelection::bikeCount = 2;
    // The ride built above already has its rider. The scene is loaded again after bikeCount
    // changes so that the choice is read afresh.
    ride.sim().load("desert");
    ride.sim().frames(1);
    EXPECT_EQ(ride.bike().player->name(), "playerFatguy");
    // The first bike texture is checked besides the name, so the test also notices a rider that
    // carries another bike's textures.
    EXPECT_EQ(ride.bike().player->getComponent<heavyBikeTurnControls>()->bikeTexture.front().name, "harleyyellow");
}

TEST(DesertRideScene, CamerasInterfaceAndObstacles) {
    ridekit::Ride ride;
    ride.sim().frames(1);
    engine::Object* sweep = engine::find("AnimationCamera");
    ASSERT_NE(sweep, nullptr);
    // The clip names come from startAnimation::clipOf, the component's own naming, for numbers 1
    // to 3. All three must exist, as the state is dereferenced, and all have the same length.
    for (int i = 1; i <= 3; ++i)
        EXPECT_FLOAT_EQ(sweep->getComponent<engine::Animation>()->state(startAnimation::clipOf(i))->length(), 5.95f);
    EXPECT_EQ(engine::find("Main Camera"), nullptr);  // off until the sweep ends
    // The plain search above does not return this camera, so the test gets it through the ride
    // helper instead.
    engine::Object& camera = ride.mainCamera();
    EXPECT_EQ(camera.name(), "Main Camera");
    // The shake component must be present but switched off, so the camera does not start out
    // shaking.
    EXPECT_FALSE(camera.getComponent<cameraShake>()->enabled());
    EXPECT_NE(camera.findDeep("Lens")->getComponent<engine::Camera>(), nullptr);
    EXPECT_EQ(ride.chase().target.get(), &ride.bikeObject());

    engine::Object* graphics = engine::find("graphics");
    ASSERT_NE(graphics, nullptr);
    // The static instance must be the very component on this object, not one left from an earlier
    // scene.
    EXPECT_EQ(endlessmodeGraphics::instance.get(), graphics->getComponent<endlessmodeGraphics>());
    EXPECT_EQ(endlessmodeGraphics::gameMode, "Idle");
    // The health bar is compared by address with the object found by name under the interface
    // root.
    EXPECT_EQ(ride.views().healthBar.get(), graphics->findDeep("HealthBar"));
    EXPECT_TRUE(ride.views().timeSlowPanel && ride.views().timerBG && ride.views().timerFG);
    EXPECT_NE(graphics->findDeep("Joystick")->getComponent<engine::Joystick>(), nullptr);
    EXPECT_TRUE(ride.steering().sal);

    // The ramps (hidden off the ramp level): a top object named for them, each with its start
    // trigger and its marker.
    const auto* rampBuilder = engine::findObjectOfType<rampManagment>();
    // The ramps are reached through the builder's own reference because they are hidden, and a
    // search by name may pass over inactive objects, as it does for the main camera above.
    ASSERT_NE(rampBuilder, nullptr);
    engine::Object* ramps = rampBuilder->hurdlesParent.get();
    ASSERT_NE(ramps, nullptr);
    // The name only has to contain "Ramp", so prefixes and numbers are free to change.
    EXPECT_NE(ramps->name().find("Ramp"), std::string::npos);
    EXPECT_FALSE(ramps->activeSelf());
    for (const auto& ramp : ramps->children()) {
        EXPECT_NE(ramp->name().find("Ramp"), std::string::npos);
        EXPECT_EQ(ramp->findDeep("rampStart")->tag(), "rampStart");
        // A trigger reports a touch without blocking, so the bike can pass through the start of
        // the ramp.
        EXPECT_TRUE(ramp->findDeep("rampStart")->getComponent<engine::Collider>()->isTrigger());
        // Passing true includes inactive children, which matters because the parent of all the
        // ramps is switched off.
        EXPECT_NE(ramp->getComponentInChildren<position_ramp>(true), nullptr);
    }
    engine::Object* finish = engine::find("FinishLine");
    ASSERT_NE(finish, nullptr);
    // The tag only has to contain "Finish", so a longer tag also satisfies this.
    EXPECT_NE(finish->tag().find("Finish"), std::string::npos);
    EXPECT_TRUE(finish->getComponent<engine::Collider>()->isTrigger());
}

// The guns' launchers, every gun's flash, the combat HUD's consumable buttons and panels, the
// pickups with the boost the boost button runs, and the coins in their slots.
TEST(DesertRideScene, LaunchersPickupsAndCoins) {
    ridekit::Ride ride;
    ride.sim().frames(1);
    weaponAI& combat = *weaponAI::Instance;
    // Asserted before the launchers are dereferenced below, so a missing one ends the test with a
    // message instead of a crash.
    ASSERT_TRUE(combat.pistolControl && combat.shotgunControl && combat.riffleControl);
    EXPECT_EQ(combat.pistolControl->NumBullet, 1);
    // Six is a lower bound on the sounds of each launcher; more may be added freely.
    for (const WeaponLauncher* launcher : {combat.pistolControl.get(), combat.shotgunControl.get(), combat.riffleControl.get()})
        EXPECT_GE(launcher->SoundGun.size(), 6u) << launcher->object().name();
    const engine::Object& guns = *ride.bike().player->findChild(
        "Root_Bone/Bip01/Bip01 Pelvis/Bip01 Spine/Bip01 Spine1/Weapons/Weapons_L_02");
    // Walks every child of the gun holder, so a gun added there needs a particle system too.
    // Inactive ones are included, since a weapon or its flash may be hidden.
    for (const auto& gun : guns.children())
        EXPECT_NE(gun->getComponentInChildren<engine::ParticleSystem>(true), nullptr) << gun->name();
    for (const char* name : {"Button_Fire", "Button_Boost", "Button_Shield", "boostFG"})
        EXPECT_NE(ride.sim().find("graphics")->findDeep(name), nullptr) << name;
    EXPECT_TRUE(combat.boostPanel && combat.ammoPanel && combat.shieldPanel && combat.missilePanel && combat.cashBg &&
                combat.totalCoinsText && combat.bulletBtnBG);
    ASSERT_TRUE(combat.booster);
    // The boost that combat runs has to be the one on the pickup itself, with its blur script and
    // camera already linked.
    EXPECT_EQ(combat.booster->object().name(), "boost pickup");
    EXPECT_TRUE(combat.booster->motionBlurScript && combat.booster->mainCamera);
    for (const char* name : {"boost pickup", "ammo pickup", "shield pickup", "Clock pickup", "life pickup", "magnet"}) {
        const engine::Object* pickup = ride.sim().find(name);
        ASSERT_NE(pickup, nullptr) << name;
        // Pickups must be triggers, so that touching one is noticed without stopping the bike.
        EXPECT_TRUE(pickup->getComponent<engine::Collider>()->isTrigger()) << name;
    }
    EXPECT_EQ(ride.bikeObject().tag(), "Player") << "its frame touches the pickups";
    EXPECT_NE(engine::findWithTag("CoinLocation"), nullptr);
    for (const char* name : {"coinGroup1", "coinGroup2"}) {
        const engine::Object& group = *ride.sim().find(name);
        ASSERT_NE(group.getComponent<coinsParentScript>(), nullptr);
        // Both groups hold exactly ten slots.
        EXPECT_EQ(group.children().size(), 10u);
        for (const auto& slot : group.children()) {
            // The order inside a slot matters: child 0 is the collect effect and child 1 is the
            // coin. Swapping them would leave the lookup of the coin component below empty.
            ASSERT_EQ(slot->children().size(), 2u);
            const auto* coin = slot->children()[1]->getComponent<coinManager>();
            ASSERT_NE(coin, nullptr);
            // Each coin must point to the effect in its own slot and to the script of its own
            // group. A slot copied from elsewhere with its old references fails here.
            EXPECT_EQ(coin->collectEffect.get(), slot->children()[0].get());
            EXPECT_EQ(coin->parentScript.get(), group.getComponent<coinsParentScript>());
        }
    }
}

}  // namespace
