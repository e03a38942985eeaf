/*
 * Assembles the player's bike as one object tree: a physics body with a frame box and two wheel
 * colliders, visible wheels, effects, gun launchers, an intro camera and the ride scripts. Parts
 * are made before the scripts that use them, since the scripts are wired by address to those parts
 * and to each other. These addresses lead into the same tree, so they hold as long as it stays
 * whole. The finished bike is returned unspawned, and the caller owns it.
 */
#include "scenes/ride/BikeRig.h"

#include <string>

#include "combat/weapons/WeaponLauncher.h"
#include "combat/weapons/weaponAI.h"
#include "engine/core/Object.h"
#include "engine/media/Animation.h"
#include "engine/media/AudioSource.h"
#include "engine/media/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "ride/bike/global_var.h"
#include "ride/bike/heavyBikeTurns.h"
#include "ride/bike/tiltControl.h"
#include "ride/camera/startAnimation.h"
#include "ride/level/desertTrack.h"
#include "ride/level/revivePlayer.h"
#include "scenes/ride/RiderModels.h"

namespace scenes {
namespace {

// The wheels stand at the height and places the rider models expect; the root is at road level.
constexpr float kWheelHeight = 0.475f;
constexpr float kFrontWheelZ = 0.9f;
constexpr float kRearWheelZ = -1.091508f;

engine::WheelCollider& wheel(engine::Object& root, const char* name, float z) {
    engine::Object& o = root.createChild(name);
    o.transform().setLocalPosition({0.f, kWheelHeight, z});
    auto& w = o.addComponent<engine::WheelCollider>();
    w.setRadius(0.33f);
    w.setSuspensionDistance(0.2f);
    w.setMass(15.f);
    return w;
}

// The mesh stands at 0.33, equal to the wheel's radius, so the tyre's lowest point is at root
// level; the collider's centre is 0.145 higher, at 0.475.
engine::Object& wheelMesh(engine::Object& root, const char* name, float z) {
    engine::Object& o = root.createChild(name);
    o.transform().setLocalPosition({0.f, 0.33f, z});
    o.addComponent<engine::Renderer>(std::make_shared<engine::Material>("bikeWheel"));
    return o;
}

engine::Object& effect(engine::Object& root, const char* name, glm::vec3 at) {
    engine::Object& o = root.createChild(name);
    o.transform().setLocalPosition(at);
    auto& particles = o.addComponent<engine::ParticleSystem>();
    // The effect runs once for 1.5 s and does not loop; its object starts inactive, so nothing
    // plays until it is switched on.
    particles.loop = false;
    particles.duration = 1.5f;
    o.setActive(false);
    return o;
}

// A gun's launcher on the bike: six shot sounds by sound id and the barrel a shot spins.
WeaponLauncher& launcher(engine::Object& root, const char* name, int bullets, const char* sounds) {
    engine::Object& o = root.createChild(name);
    o.addComponent<engine::AudioSource>().setPlayOnAwake(false);
    auto& gun = o.addComponent<WeaponLauncher>();
    gun.NumBullet = bullets;
    // The position in the list is the sound id, so the order of pushing matters: "pistolShot"
    // gives pistolShot0 to pistolShot5, each 0.4 s long.
    for (int id = 0; id < 6; ++id) gun.SoundGun.push_back({std::string(sounds) + std::to_string(id), 0.4f});
    gun.TorqueObject = &o.createChild("barrel");
    gun.TorqueSpeedAxis = {0.f, 0.f, 720.f};
    return gun;
}

// The intro sweep: a camera that flies one of three 5.95 s clips around the bike.
engine::Object& sweepCamera(engine::Object& root) {
    engine::Object& o = root.createChild("AnimationCamera");
    o.addComponent<engine::Camera>();
    auto& clips = o.addComponent<engine::Animation>();
    // No clip starts by itself, and ClampForever holds a finished sweep at its last pose.
    clips.setPlayAutomatically(false);
    for (int sweep = 1; sweep <= 3; ++sweep)
        clips.addClip(engine::AnimationClip{startAnimation::clipOf(sweep), startAnimation::kSweepSeconds,
                                            engine::WrapMode::ClampForever, {}});
    o.addComponent<startAnimation>();
    return o;
}

}  // namespace

std::unique_ptr<engine::Object> makeBike() {
    auto root = engine::Object::create("bikeParent");
    root->setTag("Player");
    root->setLayer(engine::LayerMask::NameToLayer("Player"));
    root->transform().setLocalPosition({kRideStartX, 0.05f, kRideStartZ});

    auto& body = root->addComponent<engine::Rigidbody>();
    body.setMass(100.f);
    // At 40 m/s this drag takes off 0.125 * 40 = 5 m/s each second, which for 100 kg means a
    // driving force of about 500 N to hold that speed.
    body.setDrag(0.125f);  // settles near 40 m/s at the target torque
    body.setAngularDrag(2.f);
    body.setKinematic(true);  // parked until the ride starts
    // Contacts and wheel forces cannot tip or turn the body, so a lean or a turn has to be set by
    // code.
    body.setConstraints(engine::Rigidbody::FreezeRotation);
    auto& frame = root->addComponent<engine::BoxCollider>();
    // The box spans 0.45 to 1.05 in height and -1.1 to 0.9 in length, which keeps it off the road
    // so that the wheels carry the bike.
    frame.setCenter({0.f, 0.75f, -0.1f});
    frame.setSize({0.4f, 0.6f, 2.f});
    auto& sounds = root->addComponent<engine::AudioSource>();
    sounds.setPlayOnAwake(false);

    engine::WheelCollider& front = wheel(*root, "wheel_F", kFrontWheelZ);
    engine::WheelCollider& rear = wheel(*root, "wheel_r", kRearWheelZ);
    engine::Object& com = root->createChild("COM");
    // At z = -0.1 it is close to the midpoint of the wheels, (0.9 - 1.0915) / 2 = -0.096, and it
    // lies 0.4 below the centre of the frame box.
    com.transform().setLocalPosition({0.f, 0.35f, -0.1f});

    auto& bike = root->addComponent<heavyBikeTurns>();
    bike.playerPrefabs.assign(kRiderModels.begin(), kRiderModels.end());
    bike.explosionSound = {"explosion", 2.f};
    bike.wheel_F = &front;
    bike.wheel_r = &rear;
    bike.COM = &com;
    bike.parent = root.get();
    bike.frontWheel = &wheelMesh(*root, "frontWheel", kFrontWheelZ);
    bike.rearWheel = &wheelMesh(*root, "rearWheel", kRearWheelZ);
    bike.explosion = &effect(*root, "explosion", {0.f, 0.6f, 0.5f});
    bike.shieldEffect = &effect(*root, "shieldEffect", {0.f, 0.7f, 0.f});

    auto& globals = root->addComponent<global_var>();
    // These are the same wheel colliders and COM object the bike script holds, so a change made
    // through either script reaches the other. The plain wheelCollider is the rear one.
    globals.boxCol = &frame;
    globals.COM = &com;
    globals.wheelCollider = &rear;
    globals.frontWheelCollider = &front;

    auto& steering = root->addComponent<tiltControl>();
    steering.parentPlayer = root.get();
    steering.full = {"healthFull", 128, 16};

    root->addComponent<desertTrack>();
    auto& combat = root->addComponent<weaponAI>();
    combat.parentBike = &bike;
    combat.axeSound = {"axeSwing", 0.5f};
    combat.batSound = {"batSwing", 0.5f};
    combat.stickSound = {"stickSwing", 0.5f};
    combat.hammerSound = {"hammerSwing", 0.6f};
    combat.nitroSound = {"nitro", 1.f};
    combat.explosionSound = {"explosion", 2.f};
    combat.carHitSound = {"carHit", 0.8f};
    combat.bulletBtn = "FireBullet";
    combat.missileBtn = "FireMissile";
    combat.pistolControl = &launcher(*root, "pistolControl", 1, "pistolShot");
    combat.shotgunControl = &launcher(*root, "shotgunControl", 1, "shotgunShot");
    combat.riffleControl = &launcher(*root, "riffleControl", 3, "riffleShot");
    // Where the magnet's coins fly to, inside the bike's frame.
    engine::Object& coins = root->createChild("coinLocation");
    coins.setTag("CoinLocation");
    coins.transform().setLocalPosition({0.f, 0.75f, 0.5f});
    // Comes after weaponAI because it takes that component's address.
    root->addComponent<revivePlayer>().weaponAIScript = &combat;
    // The returned reference can be dropped: the camera already hangs under the root.
    sweepCamera(*root);
    return root;
}

}  // namespace scenes
