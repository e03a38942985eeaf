/*
 * Assembles the object trees for traffic, gangsters, the rocket jeep, the helicopter and the
 * falling rockets. Small helpers add a renderer, box, blast, clip list or placed child, and each
 * builder then points its control scripts at the children they work with. Explosions, wrecks,
 * ragdolls and missiles are built in advance and left inactive, so a script has to activate or
 * copy them. The builders hand ownership of the root to the caller and leave references to the
 * bike and the finish empty, because those objects are not known here.
 */
#include "scenes/ride/EnemyRigs.h"

#include <string>

#include "combat/enemies/Rocketshoot.h"
#include "combat/enemies/gangster_hide.h"
#include "combat/enemies/gangsters.h"
#include "combat/enemies/heliControls.h"
#include "combat/enemies/heliMissileShoot.h"
#include "combat/enemies/jeepControl.h"
#include "combat/projectiles/ExplosionOnContact.h"
#include "combat/projectiles/MissileFire.h"
#include "combat/projectiles/MissleDestroy.h"
#include "combat/projectiles/RocketDestroy.h"
#include "combat/projectiles/heliMissileScript.h"
#include "combat/projectiles/missileHitEffect.h"
#include "combat/projectiles/missileRocket.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/media/Animation.h"
#include "engine/media/AudioSource.h"
#include "engine/media/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/LightFlare.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "ride/track/hideit.h"
#include "ride/traffic/carCollision.h"
#include "ride/traffic/laneChangeCollision.h"
#include "ride/traffic/newLevelCarMove.h"
#include "ride/traffic/startMove.h"

namespace scenes {
namespace {
int layer(const char* name) { return engine::LayerMask::NameToLayer(name); }

// Every call makes a new material, even for a name used before, so changing one object's material
// leaves the others alone.
engine::Renderer& look(engine::Object& o, const std::string& material) {
    return o.addComponent<engine::Renderer>(std::make_shared<engine::Material>(material));
}

// The lift moves the box's centre up from the object's origin. With half the height as lift the
// box stands on the ground: the traffic car's 0.7 high box with a lift of 0.35 reaches from 0 to
// 0.7.
engine::BoxCollider& box(engine::Object& o, glm::vec3 size, float lift, bool trigger = false) {
    auto& collider = o.addComponent<engine::BoxCollider>();
    collider.setCenter({0.f, lift, 0.f});
    collider.setSize(size);
    collider.setTrigger(trigger);
    return collider;
}

engine::Object& blast(engine::Object& parent, const char* name, float seconds) {
    engine::Object& o = parent.createChild(name);
    auto& particles = o.addComponent<engine::ParticleSystem>();
    particles.loop = false;
    particles.duration = seconds;
    particles.startLifetime = seconds;
    particles.emissionRate = 80.f;
    o.setActive(false);
    return o;
}

// Registers clips by name and length only. Automatic play is off, so a clip runs only when a
// script asks for it by the same name.
engine::Animation& clips(engine::Object& o, std::initializer_list<std::pair<const char*, float>> list) {
    auto& animation = o.addComponent<engine::Animation>();
    animation.setPlayAutomatically(false);
    for (const auto& [name, length] : list) {
        engine::AnimationClip clip;
        clip.name = name;
        clip.length = length;
        animation.addClip(clip);
    }
    return animation;
}

// The position is relative to the parent, so the child follows when the rig is moved.
engine::Object& at(engine::Object& parent, const char* name, glm::vec3 where) {
    engine::Object& o = parent.createChild(name);
    o.transform().setLocalPosition(where);
    return o;
}

// Debris thrown up where a gun hits a car.
engine::Object& carHitEffect(engine::Object& group) {
    engine::Object& effect = group.createChild("carHitEffect");
    auto& sparks = effect.addComponent<engine::ParticleSystem>();
    sparks.loop = false;
    sparks.duration = 0.6f;
    // The pieces stand side by side at x -0.2, 0 and 0.2 and are named debris1 to debris3. Each
    // has its own body, so they fly apart separately.
    for (int i = 0; i < 3; ++i) {
        engine::Object& piece = at(effect, ("debris" + std::to_string(i + 1)).c_str(), {0.2f * static_cast<float>(i - 1), 0.6f, 0.f});
        look(piece, "carDebris");
        piece.addComponent<engine::Rigidbody>().setMass(1.f);
        piece.addComponent<missileHitEffect>();
    }
    effect.addComponent<hideit>();
    effect.setActive(false);
    return effect;
}

// The burnt-out car a wreck leaves: three parts that fall apart.
engine::Object& carWreck(engine::Object& group) {
    engine::Object& wreck = group.createChild("carWreck");
    look(wreck, "carWreck");
    // The values with a leading g and the part list are read by this script, so a part added to
    // the table below also has to go into ObjectsParts to take part in the fall.
    auto& falling = wreck.addComponent<ExplosionOnContact>();
    falling.DragChangeDelay = 0.4f;
    falling.MetallicMat = {0.4f, 0.1f};
    falling.gMass = 20.f;
    falling.gDrag = 0.2f;
    falling.gAngularDrag = 0.5f;
    falling.gMaxAngularVelocity = 7.f;
    falling.PostExplosionDrag = 3.f;
    falling.PostExplosionAngularDrag = 3.f;
    constexpr std::pair<const char*, glm::vec3> kParts[] = {
        {"wreckDoor", {-0.45f, 0.4f, 0.2f}}, {"wreckBonnet", {0.f, 0.7f, 0.9f}}, {"wreckWheel", {0.45f, 0.3f, -0.6f}}};
    for (const auto& [name, where] : kParts) {
        engine::Object& part = at(wreck, name, where);
        part.transform().setLocalScale({0.3f, 0.15f, 0.4f});
        look(part, "carWreck");
        falling.ObjectsParts.emplace_back(&part);
    }
    // The blast is switched on at once because its parent is switched off on the next line. It
    // stays unseen until the wreck is activated and then shows together with it, with no second
    // call.
    blast(wreck, "carExplosion", 1.2f).setActive(true);
    wreck.setActive(false);
    return wreck;
}
}  // namespace

// ---------------------------------------------------------------- traffic

std::unique_ptr<engine::Object> trafficCar(float x, float z) {
    // The group stays the fixed parent of the car, its wreck and its hit effect. The driving
    // script sits on the group and the lane script on the model, so the model can be hidden or
    // moved without taking the wreck along.
    auto group = engine::Object::create("trafficGroup");
    group->transform().setLocalPosition({x, 0.f, z});
    auto& drive = group->addComponent<startMove>();

    engine::Object& model = group->createChild("trafficCarModel");
    auto& car = model.addComponent<newLevelCarMove>();
    // Starts as the x the group is placed at, so the car begins with its own lane as the target. A
    // different value here would give it another lane to aim for from the start.
    car.target = x;
    car.normalSpeed = 5.f;
    car.tiltSpeed = 0.3f;
    look(model, "trafficCar");
    // The collider is a child with its own tag and layer. Whatever touches the car meets this
    // object, not the model or the group, so code that reacts to a hit has to climb to the parents
    // to reach the driving scripts.
    engine::Object& collider = model.createChild("CarCollider");
    collider.setTag("newLevelHurdle");
    collider.setLayer(layer("Traffic"));
    box(collider, {0.8f, 0.7f, 1.8f}, 0.35f);
    collider.addComponent<laneChangeCollision>();
    collider.addComponent<carCollision>();
    car.WheelFL = &at(model, "WheelFL", {-0.35f, 0.2f, 0.6f});
    car.wheelRL = &at(model, "WheelRL", {-0.35f, 0.2f, -0.6f});
    car.wheelFR = &at(model, "WheelFR", {0.35f, 0.2f, 0.6f});
    car.wheelRR = &at(model, "WheelRR", {0.35f, 0.2f, -0.6f});
    car.leftIndicator = &at(model, "leftIndicator", {-0.38f, 0.5f, -0.9f});
    car.rightIndicator = &at(model, "rightIndicator", {0.38f, 0.5f, -0.9f});
    car.leftspotlight = &at(model, "leftspotlight", {-0.3f, 0.45f, 0.9f});
    car.rightspotlight = &at(model, "rightspotlight", {0.3f, 0.45f, 0.9f});
    // Of the eight parts placed above, only the two indicators get a renderer. The wheels and
    // spotlights are plain positioned objects.
    for (engine::Object* lamp : {car.leftIndicator.get(), car.rightIndicator.get()}) look(*lamp, "indicator");

    // No field receives the wreck, so it can be reached only as the group's child "carWreck".
    // Renaming it would break a lookup by name.
    carWreck(*group);
    drive.hitEffect = &carHitEffect(*group);
    // The car's box ends at z -0.9, so at -0.92 both flares sit 0.02 behind its rear face and are
    // not buried in the body.
    engine::Object& laser = at(*group, "laser", {-0.3f, 0.5f, -0.92f});
    engine::Object& subtle = at(*group, "subtle", {0.3f, 0.5f, -0.92f});
    drive.laser = &laser.addComponent<engine::LightFlare>();
    drive.subtle = &subtle.addComponent<engine::LightFlare>();
    drive.laser->brightness = drive.subtle->brightness = 0.15f;
    group->addComponent<hideit>();
    return group;
}

// ---------------------------------------------------------------- gangsters

namespace {
// Shared by the living model and the ragdoll, so the skin child has the same name in both and can
// be found the same way.
constexpr const char* kGangsterSkin = "biker_fat-022";

// The whole body falls as one piece: a single 60 unit mass at the hips with one box. The box is
// 0.9 high around a hip height of 0.9, so it covers 0.45 to 1.35 above the ground.
engine::Object& gangsterRagdoll(engine::Object& root) {
    engine::Object& doll = root.createChild("gangsterRagdoll");
    engine::Object& hips = doll.createChild("Bip01");
    hips.transform().setLocalPosition({0.f, 0.9f, 0.f});
    auto& body = hips.addComponent<engine::Rigidbody>();
    body.setMass(60.f);
    body.setDrag(0.5f);
    box(hips, {0.4f, 0.9f, 0.3f}, 0.f);
    look(doll.createChild(kGangsterSkin), "gangsterSkin");
    doll.addComponent<hideit>();
    doll.setActive(false);
    return doll;
}
}  // namespace

// The root carries the script and the attack clip, while the model child carries the tag, the
// capsule and the idle clip. Because the model is separate, it can be hidden when the man dies
// while the ragdoll and the explosion under the same root are shown.
std::unique_ptr<engine::Object> gangster(float x, float z) {
    auto root = engine::Object::create("gangsters");
    root->transform().setLocalPosition({x, 0.f, z});
    // Kinematic, so scripts move him and collisions or gravity do not push him out of his lane.
    root->addComponent<engine::Rigidbody>().setKinematic(true);
    clips(*root, {{"axeAttack", 0.667f}});
    auto& man = root->addComponent<gangsters>();
    man.hitSound = {"gangsterHit", 1.f};

    engine::Object& model = root->createChild("gangsterModel");
    model.setTag("Gangster");
    model.setLayer(layer("Obstacle"));
    auto& capsule = model.addComponent<engine::CapsuleCollider>();
    // A height of 1.8 around a centre at 0.9 puts the feet at 0 and the head at 1.8.
    capsule.setCenter({0.f, 0.9f, 0.f});
    capsule.setRadius(0.3f);
    capsule.setHeight(1.8f);
    clips(model, {{"idle", 2.f}});
    auto& skin = look(model.createChild(kGangsterSkin), "gangsterSkin");
    // The ragdoll has a material of its own from a separate call, so this texture goes on the
    // living man alone.
    skin.material().setMainTexture(engine::Texture{"gangsterShirt", 256, 256});
    man.itself = &model;

    engine::Object& axe = at(*root, "gangsterAxe", {0.35f, 1.1f, 0.3f});
    axe.setTag("gangsterAttack");
    axe.setLayer(layer("Obstacle"));
    // The axe has its own kinematic body and a trigger box, so its contacts are reported as
    // overlaps of an object tagged "gangsterAttack" and do not shove the bike.
    axe.addComponent<engine::Rigidbody>().setKinematic(true);
    box(axe, {0.1f, 0.6f, 0.1f}, 0.f, true);

    // Both are hidden children of this gangster and go with him when he is moved or destroyed.
    man.ragdollprefab = &gangsterRagdoll(*root);
    man.explosionPrefab = &blast(*root, "gangsterExplosion", 1.f);
    root->addComponent<gangster_hide>();
    return root;
}

// ---------------------------------------------------------------- the jeep

std::unique_ptr<engine::Object> jeepRig() {
    // The jeep stands at x 2.85, the same x the ground collider is centred on. Its z of 0 is just
    // a starting value in the obstacle set's frame.
    auto jeep = engine::Object::create("rocketJeep");
    jeep->setTag("jeep");
    jeep->transform().setLocalPosition({2.85f, 0.f, 0.f});
    look(*jeep, "jeep");
    auto& control = jeep->addComponent<jeepControl>();
    control.hitSound = {"jeepHit", 0.5f};
    control.exploisionSound = {"explosion", 2.f};
    // The four bar pictures run from full through two thirds and one third to empty. They share
    // one size, so swapping them does not change the bar's shape.
    control.new13 = {"healthFull", 128, 16};
    control.new9 = {"healthTwoThirds", 128, 16};
    control.new1 = {"healthThird", 128, 16};
    control.new0 = {"healthEmpty", 128, 16};

    engine::Object& bar = at(*jeep, "jeepHealthBar", {0.f, 2.2f, 0.f});
    look(bar, "healthBar");
    control.healthBar = &bar;
    engine::Object& hitEffect = blast(*jeep, "jeepHitEffect", 0.5f);
    hitEffect.addComponent<hideit>();
    control.hitEffectPrefab = &hitEffect;

    engine::Object& wreck = jeep->createChild("explodedJeep");
    look(wreck, "jeepWreck");
    // Active inside the inactive wreck, as with the car, so the explosion shows at the moment the
    // wreck does.
    blast(wreck, "jeepExplosion", 1.5f).setActive(true);
    wreck.setActive(false);
    control.explodedJeep = &wreck;

    // The launcher stands on the jeep, behind the cab, facing the bike.
    engine::Object& launcher = at(*jeep, "rocketLauncher", {0.f, 2.f, -1.f});
    auto& shooter = launcher.addComponent<Rocketshoot>();
    // The launcher gets its jeep here because both belong to this rig. Its bike is a separate
    // object and is set later by wireEnemies.
    shooter.jeep = &control;
    shooter.missileFireSound = {"rocketLaunch", 1.f};
    // One rocket is kept hidden under the launcher and handed to the shooter. Its box has no lift
    // because the rocket's origin is its middle, not its underside.
    engine::Object& rocket = launcher.createChild("rocket");
    rocket.setTag("rocket");
    rocket.setLayer(layer("Obstacle"));
    box(rocket, {0.25f, 0.25f, 0.8f}, 0.f);
    look(rocket, "rocket");
    rocket.addComponent<RocketDestroy>();
    rocket.setActive(false);
    shooter.rocket = &rocket;
    return jeep;
}

// ---------------------------------------------------------------- the helicopter

namespace {
// Height of the helicopter's root above its set. The launcher hangs 0.8 lower, so missiles start
// from about 29.2.
constexpr float kHeliHeight = 30.f;
// A falling rocket starts this high over the place it is put, nose down.
constexpr float kDropHeight = 4.5f;
}  // namespace

std::unique_ptr<engine::Object> heliRig() {
    auto heli = engine::Object::create("helicopter");
    heli->transform().setLocalPosition({2.85f, kHeliHeight, 0.f});
    look(*heli, "helicopter");
    auto& rotor = heli->addComponent<engine::AudioSource>();
    rotor.setClip(engine::AudioClip{"heliEngine", 3.f});
    rotor.setLoop(true);
    // The looping engine sound stays silent when the helicopter appears, so a script has to start
    // it.
    rotor.setPlayOnAwake(false);
    heli->addComponent<heliControls>();

    engine::Object& launcher = at(*heli, "heliLauncher", {0.f, -0.8f, 0.f});
    // Half a turn around the vertical makes the launcher face the helicopter's tail. The missile
    // and the target marker are its children and inherit the turn, so a local offset along z on
    // them points backwards too.
    launcher.transform().setLocalEulerAngles({0.f, 180.f, 0.f});
    auto& shooter = launcher.addComponent<heliMissileShoot>();
    engine::Object& missile = launcher.createChild("heliMissile");
    missile.setTag("rocket");
    missile.setLayer(layer("Obstacle"));
    box(missile, {0.3f, 0.3f, 0.9f}, 0.f);
    look(missile.createChild("missileBody"), "missile");
    auto& flight = missile.addComponent<heliMissileScript>();
    engine::Object& boom = blast(missile, "explosion", 1.f);
    // Three fields, two here and one in MissleDestroy, refer to the same blast object. Activating,
    // moving or destroying it through one of them changes what the others see.
    flight.explosion = &boom;
    flight.explotion = &boom;
    missile.addComponent<MissleDestroy>().explosionEffect = &boom;
    missile.setActive(false);
    shooter.rocket1 = &missile;

    // The marker starts as a child of the launcher, up in the air, so it has to be moved to the
    // ground before it can mark a place there.
    engine::Object& marker = launcher.createChild("missileTarget");
    look(marker, "targetMarker");
    marker.addComponent<hideit>();
    marker.setActive(false);
    shooter.target = &marker;

    // The placer sits on a child of its own and is found later by its type. Its bike and finish
    // come from wireEnemies, and its two rockets from spawnFallingRockets.
    auto& placer = heli->createChild("MissileFire").addComponent<MissileFire>();
    (void)placer;
    return heli;
}

// The root marks the spot on the ground and the rocket hangs above it, so placing a drop means
// moving the root alone.
std::unique_ptr<engine::Object> fallingRocket(const char* name) {
    auto root = engine::Object::create(name);
    engine::Object& rocket = at(*root, "missileRocket", {0.f, kDropHeight, 0.f});
    // The quarter turn stands the 0.9 long box upright. Hung at 4.5, its lower end starts at 4.05
    // above the root.
    rocket.transform().setLocalEulerAngles({90.f, 0.f, 0.f});
    rocket.setTag("rocket");
    rocket.setLayer(layer("Obstacle"));
    box(rocket, {0.3f, 0.3f, 0.9f}, 0.f);
    look(rocket, "rocket");
    auto& fall = rocket.addComponent<missileRocket>();
    fall.explotion = &blast(rocket, "rocketExplosion", 1.f);
    // Only the root is switched off while the rocket below stays active in itself, so activating
    // the root is enough to show it. The blast keeps its own inactive state.
    root->setActive(false);
    return root;
}

}  // namespace scenes
