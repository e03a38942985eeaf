/*
 * Builds one rival for the left or right edge of the road. The root carries the physics, the
 * driver, the side detector and the knock-out, while a child model carries meshes, clips and the
 * kick. The side chosen decides the home lane, the bike, the texture names and the mirroring. The
 * player's bike must be complete before makeRival() runs, because its rear wheel is read there,
 * and pairRivals() can link the two knock-outs only once both rivals exist.
 */
#include "scenes/ride/Rivals.h"

#include <string>

#include "combat/rivals/knockOutControl.h"
#include "combat/rivals/newLevelCrashed.h"
#include "combat/rivals/newLevelHarley.h"
#include "combat/rivals/newPlayerDetection.h"
#include "engine/core/Object.h"
#include "engine/media/Animation.h"
#include "engine/media/AudioSource.h"
#include "engine/media/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "ride/bike/heavyBikeTurns.h"
#include "ride/track/hideit.h"
#include "scenes/ride/BikeRig.h"

namespace scenes {
namespace {

// The rival's clips; the stagger's length ends it.
struct Clip {
    const char* name;
    float length;
    engine::WrapMode mode;
};
// Clip and riderModel are also names in RiderModels.cpp; the unnamed namespaces keep the two sets
// apart.
constexpr Clip kClips[] = {
    {"mount-bike", 1.2f, engine::WrapMode::Once},      {"drive-loop", 1.f, engine::WrapMode::Loop},
    {"race", 1.f, engine::WrapMode::Loop},             {"crash", 1.2f, engine::WrapMode::ClampForever},
    {"attack", 0.9f, engine::WrapMode::Once},          {"punch", 0.9f, engine::WrapMode::Once},
    {"unstable", 0.8f, engine::WrapMode::Once},        {"survive", 2.5f, engine::WrapMode::ClampForever},
};
// Meshes of the two rival bikes: rider, then bike.
constexpr const char* kMeshes[2][2] = {{"biker_fat-01", "bike_body"}, {"biker-v3", "bike_crb"}};

// Makes a new material on each call, so the two wheels share the name "rivalWheel" but not the
// material. The renderer is returned so that callers can set a texture or reach the new object.
engine::Renderer& mesh(engine::Object& parent, const std::string& name, const std::string& material) {
    return parent.createChild(name).addComponent<engine::Renderer>(std::make_shared<engine::Material>(material));
}

// The rider model: its kick, the leg the kick reaches out with, wheels, meshes and clips. It faces
// the player: +x toward the road's middle for the left rival, mirrored for the right.
engine::Object& riderModel(engine::Object& root, bool leftSide, int bikeId) {
    engine::Object& model = root.createChild("opponentFatguy");
    // Takes over the root's layer, so the root must have its layer set before this is called.
    model.setLayer(root.layer());
    model.transform().setLocalPosition({0.f, 0.4f, 0.f});
    // The mirroring carries over to the children: at the home lanes the leg, 0.1 out on x, lies at
    // 0.95 + 0.1 = 1.05 for the left rival and at 4.75 - 0.1 = 4.65 for the right one, both toward
    // the middle.
    model.transform().setLocalScale({leftSide ? 1.f : -1.f, 1.f, 1.f});
    auto& clips = model.addComponent<engine::Animation>();
    clips.setPlayAutomatically(false);
    for (const Clip& c : kClips) clips.addClip(engine::AnimationClip{c.name, c.length, c.mode, {}});
    model.addComponent<engine::AudioSource>().setPlayOnAwake(false);
    const std::string who = leftSide ? "leftRival" : "rightRival";
    // bikeId indexes a table of two rows, so it must be 0 or 1. The textures are the first of the
    // sets that looks() lists for the driver, and the name prefix here has to match the one in
    // makeRival().
    mesh(model, kMeshes[bikeId][0], who + "Rider").material().setMainTexture({who + "Costume1", 512, 512});
    mesh(model, kMeshes[bikeId][1], who + "Bike").material().setMainTexture({who + "Paint1", 1024, 1024});
    engine::Object& front = mesh(model, "wheelFL", "rivalWheel").object();
    // With the model raised by 0.4, the wheel centres lie 0.33 above the root, which is the radius
    // given to the rear wheel collider.
    front.transform().setLocalPosition({0.f, -0.07f, 0.9f});
    engine::Object& back = mesh(model, "wheelRL", "rivalWheel").object();
    back.transform().setLocalPosition({0.f, -0.07f, -1.09f});
    engine::Object& leg = model.createChild("leg");
    leg.transform().setLocalPosition({0.1f, 0.35f, 0.f});

    auto& kick = model.addComponent<knockOutControl>();
    // Here itself and opponent are both this rider's own model. The opponent that pairRivals()
    // sets on newLevelCrashed is a different field and means the other rival.
    kick.itself = &model;
    kick.opponent = &model;
    kick.leg = &leg;
    kick.wheelFL = &front;
    kick.wheelRL = &back;
    kick.kickSound = {"rivalKick", 0.4f};
    return model;
}

void body(engine::Object& root) {
    auto& rigid = root.addComponent<engine::Rigidbody>();
    rigid.setMass(100.f);
    rigid.setDrag(0.125f);
    rigid.setAngularDrag(2.f);
    // Moved across the road by its driver, never pushed sideways.
    rigid.setConstraints(engine::Rigidbody::FreezePositionX | engine::Rigidbody::FreezeRotation);
    // A slim frame: a rival half a unit beside the player never touches it.
    auto& frame = root.addComponent<engine::BoxCollider>();
    // Spans 0.45 to 1.05 in height. This is the solid box; the one below is only a trigger and
    // overlaps it from 0.8 to 1.05.
    frame.setCenter({0.f, 0.75f, -0.1f});
    frame.setSize({0.2f, 0.6f, 2.f});
    // What a weapon's own collider strikes, above the obstacles' height.
    auto& reach = root.addComponent<engine::BoxCollider>();
    reach.setCenter({0.f, 1.1f, -0.1f});
    reach.setSize({0.4f, 0.6f, 1.2f});
    reach.setTrigger(true);
}

engine::WheelCollider& rearWheel(engine::Object& root) {
    engine::Object& o = root.createChild("wheel_r");
    // Lies on the same z as the rear wheel mesh, give or take 0.002. The mount is 0.145 above the
    // mesh's centre, which fits within the 0.2 of suspension travel.
    o.transform().setLocalPosition({0.f, 0.475f, -1.091508f});
    auto& wheel = o.addComponent<engine::WheelCollider>();
    wheel.setRadius(0.33f);
    wheel.setSuspensionDistance(0.2f);
    wheel.setMass(15.f);
    return wheel;
}

// The object stays a child of the rival and goes away with it; the knock-out is given it as the
// pattern to copy.
engine::Object& explosion(engine::Object& root) {
    engine::Object& o = root.createChild("opponentExplosion");
    auto& particles = o.addComponent<engine::ParticleSystem>();
    particles.loop = false;
    particles.duration = 1.f;
    particles.startLifetime = 1.f;
    particles.emissionRate = 80.f;
    o.addComponent<engine::AudioSource>().setClip(engine::AudioClip{"explosion", 2.f});
    o.addComponent<hideit>();
    o.setActive(false);  // a copy goes off where a missile knocks the rival out
    return o;
}

// Numbers the keys from 1, so entry 0 of the left rival's paints is "leftRivalPaint1". Paints and
// costumes both run to kCostumes and so have the same length.
std::vector<engine::Texture> looks(const std::string& who, const char* kind, int size) {
    std::vector<engine::Texture> out;
    for (int i = 1; i <= newLevelHarley::kCostumes; ++i) out.push_back({who + kind + std::to_string(i), size, size});
    return out;
}

}  // namespace

std::unique_ptr<engine::Object> makeRival(bool leftSide, engine::Object& playerBike) {
    const float home = leftSide ? kLeftRivalHome : kRightRivalHome;
    const int bikeId = leftSide ? 0 : 1;
    auto root = engine::Object::create(leftSide ? "opponentFatguyLeft" : "opponentFatguyRight");
    root->setLayer(engine::LayerMask::NameToLayer("Rival"));
    // The home lane is also the driver's first target below, so the rival has no sideways distance
    // to cover at the start.
    root->transform().setLocalPosition({home, 0.05f, kRideStartZ});
    body(*root);
    engine::WheelCollider& wheel = rearWheel(*root);
    engine::Object& com = root->createChild("com");
    com.transform().setLocalPosition({0.f, 0.35f, -0.1f});
    root->addComponent<engine::AudioSource>().setPlayOnAwake(false);
    engine::Object& model = riderModel(*root, leftSide, bikeId);
    engine::Object& bar = root->createChild("healthBar");
    bar.transform().setLocalPosition({0.f, 1.9f, 0.f});
    bar.addComponent<engine::Renderer>(std::make_shared<engine::Material>("rivalHealthBar"));

    const std::string who = leftSide ? "leftRival" : "rightRival";
    auto& driver = root->addComponent<newLevelHarley>();
    driver.explosionSound = {"explosion", 2.f};
    driver.com = &com;
    driver.wheel_r = &wheel;
    // Read once, here: a wheel put on the player's bike later does not reach the driver. Without a
    // heavyBikeTurns on the bike the field keeps its default.
    if (const auto* bike = playerBike.getComponent<heavyBikeTurns>()) driver.wheel_r_player = bike->wheel_r;
    driver.playerTransform = &playerBike;
    driver.bike = looks(who, "Paint", 1024);
    driver.biker = looks(who, "Costume", 512);
    driver.oppoBikeID = bikeId;
    // The left rival stays left of a player it rides in line with, the right one right of it.
    driver.isleft = leftSide ? 0 : 1;
    driver.intendedxPosition = home;
    driver.extendedxPosition = home;

    auto& sides = root->addComponent<newPlayerDetection>();
    sides.otherTransform = &playerBike;
    // True for the left rival, whereas the driver's isleft is 0 for it: the two flags run opposite
    // ways.
    sides.leftBike = leftSide;

    auto& knockOut = root->addComponent<newLevelCrashed>();
    // The four pictures of the bar run from full to empty in this order. The numbers in the field
    // names are not thirds, so go by the texture keys.
    knockOut.new13 = {"healthFull", 128, 16};
    knockOut.new9 = {"healthTwoThirds", 128, 16};
    knockOut.new1 = {"healthOneThird", 128, 16};
    knockOut.new0 = {"healthEmpty", 128, 16};
    knockOut.healthBar = &bar;
    knockOut.itself = &model;
    knockOut.crashSound = {"rivalCrash", 1.f};
    knockOut.kickSound = {"kickHit", 0.4f};
    knockOut.punchSOund = {"punchHit", 0.4f};
    knockOut.batHit = {"batHit", 0.4f};
    knockOut.AxeHit = {"axeHit", 0.4f};
    knockOut.OppobikeNo = bikeId;
    knockOut.explosionPrefab = &explosion(*root);
    return root;
}

// Links both ways, and a rival without a knock-out is skipped without affecting the other
// direction.
void pairRivals(engine::Object& left, engine::Object& right) {
    if (auto* knockOut = left.getComponent<newLevelCrashed>()) knockOut->opponent = &right;
    if (auto* knockOut = right.getComponent<newLevelCrashed>()) knockOut->opponent = &left;
}

}  // namespace scenes
