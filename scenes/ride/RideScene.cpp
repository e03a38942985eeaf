/*
 * Assembles a ride in two stages: the main objects are made and linked while buildRide still owns
 * them, then handed to the scene one by one. wire joins the bike, camera, interface and finish
 * line; wireRivals and wirePickups add what depends on objects made later. The links hold across
 * the hand-over because moving a unique_ptr changes the owner and not the object's address. Most
 * lookups go by object name and expect a match, so renaming an object in one of the builders also
 * means changing the name here.
 */
#include "scenes/ride/RideScene.h"

#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "combat/rivals/newLevelHarley.h"
#include "combat/weapons/weaponAI.h"
#include "ride/bike/heavyBikeTurns.h"
#include "ride/bike/tiltControl.h"
#include "ride/camera/PhycamViews.h"
#include "ride/camera/camFollow.h"
#include "ride/camera/cameraShake.h"
#include "ride/camera/startAnimation.h"
#include "ride/level/desertTrack.h"
#include "ride/track/boostercollision.h"
#include "engine/render/CameraEffect.h"
#include "ride/level/endlessmodeGraphics.h"
#include "ride/level/playerHealthBar.h"
#include "ride/level/revivePlayer.h"
#include "scenes/ride/BikeRig.h"
#include "scenes/ride/CombatHud.h"
#include "scenes/ride/EnemyWiring.h"
#include "scenes/ride/RideCameras.h"
#include "scenes/ride/RideHud.h"
#include "scenes/ride/RideOffers.h"
#include "scenes/ride/RidePickups.h"
#include "scenes/ride/RideTrack.h"
#include "scenes/ride/Rivals.h"
#include "services/offers/TryWeaponController.h"
#include "scenes/ride/RiderModels.h"

namespace scenes {
namespace {

// Finds the object at any depth and dereferences it at once, so the name must exist under `root`.
engine::Object& child(engine::Object& root, const char* name) { return *root.findDeep(name); }

// Both the named object and its T component must exist; neither is checked.
template <class T>
T& part(engine::Object& root, const char* name) {
    return *child(root, name).getComponent<T>();
}

// The scene's references between the bike, its cameras, the interface and the finish line.
void wire(engine::Object& bike, engine::Object& camera, engine::Object& hud, engine::Object& finish) {
    auto& body = *bike.getComponent<heavyBikeTurns>();
    auto& steering = *bike.getComponent<tiltControl>();
    auto& views = *camera.getComponent<PhycamViews>();
    auto& chase = *camera.getComponent<camFollow>();
    engine::Object& health = child(hud, "HealthBar");

    body.mainCamera = &views;
    body.camshakeScript = camera.getComponent<cameraShake>();
    chase.target = &bike;
    chase.player = &bike;
    views.script = &chase;
    views.parentBike = &body;
    views.player = &bike;
    views.camTarget = &bike;
    views.healthBar = &health;
    views.timeSlowPanel = &child(hud, "timeSlowPanel");
    views.timerBG = &child(hud, "TimerBG");
    views.timerFG = &part<engine::Image>(hud, "TimerFG");
    views.tiltPanel = &child(hud, "tiltPanel");
    views.heavyPanel = &child(hud, "heavyPanel");
    views.harleyPanel = &child(hud, "harleyPanel");
    // The intro's camera is looked up under the bike, not under the main camera, which the sweep
    // only gets a reference to.
    auto& sweep = part<startAnimation>(bike, "AnimationCamera");
    sweep.MainCamera = &camera;
    sweep.healthbar = &health;
    auto& level = *hud.getComponent<endlessmodeGraphics>();
    level.player = &bike;

    auto& healthBar = part<playerHealthBar>(hud, "playerHealthBar");
    healthBar.target = &bike;
    healthBar.levelClearTransform = &finish;
    auto& track = *bike.getComponent<desertTrack>();
    track.levelClearMode = &level;
    track.mainCamera = &views;
    track.levelClearObject = &finish;

    auto& slider = part<engine::Slider>(hud, "Slider_TiltSpeed");
    steering.sal = &slider;
    // The new value is dropped in the call; the steering has the slider itself through `sal`,
    // which is set first.
    slider.onValueChanged.addListener(steering, [&steering](float) { steering.changeSliderFtn(); });
    part<engine::Button>(hud, "Button_SlowMotion").onClick.addListener(views, [&views] { views.SlowMotion(); });
    part<engine::Button>(hud, "Button_CloseTimerBundle").onClick.addListener(views, [&views] { views.closeTimerBundle(); });

    auto& combat = *bike.getComponent<weaponAI>();
    combat.mainCamera = &views;
    combat.cameraShakeScript = camera.getComponent<cameraShake>();
    addCombatHud(child(hud, "gamePlayPanel"), combat);
    addBundlePanels(hud, combat);
    // Has to follow addBundlePanels: a panel that is not there yet is skipped without an error and
    // would be left without its buy and video buttons.
    addBundleGoods(hud);
    level.shieldBtn->getComponent<engine::Button>()->onClick.addListener(combat, [&combat] { combat.shieldBtnClicked(); });
    // The trial controller comes from addRideOffers, so the interface must already have its offers
    // when wire runs. The bundle goods above rely on the same order.
    part<TryWeaponController>(hud, "TryWeaponController").weaponAIScript = &combat;

    auto& revive = *bike.getComponent<revivePlayer>();
    revive.gameOverMode = &level;
    revive.MainCamera = &camera;
    revive.cameraview = &bike;
    revive.reviveCanvas = &child(hud, "reviveCanvas");
    revive.bundlePanel = &child(hud, "bundlePanel");
    part<engine::Button>(hud, "Button_Revive").onClick.addListener(revive, [&revive] { revive.revival(); });
    part<engine::Button>(hud, "Button_BundleClose").onClick.addListener(revive, [&revive] { revive.closeBundleFtn(); });
}

// Everything that knows the two rivals.
void wireRivals(engine::Object& bike, engine::Object& camera, engine::Object& left, engine::Object& right) {
    // Each side is stored both as the object and as its newLevelHarley component, so left and
    // right must agree in every pair. buildRide makes the left rival with makeRival(true, ...).
    pairRivals(left, right);
    auto& steering = *bike.getComponent<tiltControl>();
    steering.leftBike = &left;
    steering.rightBike = &right;
    steering.leftbikeScript = left.getComponent<newLevelHarley>();
    steering.rightbikeScript = right.getComponent<newLevelHarley>();
    auto& views = *camera.getComponent<PhycamViews>();
    views.leftbike = left.getComponent<newLevelHarley>();
    views.rightbike = right.getComponent<newLevelHarley>();
    auto& combat = *bike.getComponent<weaponAI>();
    combat.leftBike = &left;
    combat.rightBike = &right;
    auto& revive = *bike.getComponent<revivePlayer>();
    revive.leftBike = &left;
    revive.rightBike = &right;
}

// The pickups know the camera, its boost blur and the bike; the boost button runs the boost pickup's boost.
void wirePickups(engine::Object& track, engine::Object& missile, engine::Object& bike, engine::Object& camera) {
    auto& views = *camera.getComponent<PhycamViews>();
    // The blur effect sits on the camera's "Lens" child and not on the camera object.
    auto* blur = child(camera, "Lens").getComponent<engine::CameraEffect>();
    // The missile pickup is made apart from the track, so it is put in by hand; the track's five
    // bring the list to six. Every child of "pickups" needs a boostercollision, because the loop
    // below uses the pointers unchecked.
    std::vector<boostercollision*> pickups{missile.getComponent<boostercollision>()};
    for (const auto& o : child(track, "pickups").children()) pickups.push_back(o->getComponent<boostercollision>());
    for (boostercollision* p : pickups) {
        p->mainCamera = &views;
        p->motionBlurScript = blur;
    }
    // Found by its exact name, which the track builder's pickup table gives it.
    bike.getComponent<weaponAI>()->booster = child(track, "boost pickup").getComponent<boostercollision>();
}

}  // namespace

void registerRideTemplates() { registerRiderModels(); }

void buildRide(const std::vector<std::string>& riderModels) {
    auto bike = makeBike();
    // An empty list keeps the models makeBike chose. A given list has to be set before the bike is
    // spawned, since the rider model is there by the time the rivals follow.
    if (!riderModels.empty()) bike->getComponent<heavyBikeTurns>()->playerPrefabs = riderModels;
    auto camera = makeMainCamera();
    auto hud = makeRideHud();
    auto finish = makeFinishLine();
    // Needs all four objects complete, and comes before the rivals and the track are made; their
    // links are added by the calls further down.
    wire(*bike, *camera, *hud, *finish);
    auto leftRival = makeRival(true, *bike);
    auto rightRival = makeRival(false, *bike);
    wireRivals(*bike, *camera, *leftRival, *rightRival);
    auto track = makeTrackBuilder();
    wireEnemies(*bike, *camera, *finish, *track);
    // The ride's copy of the loading window, for a retry; it joins the level canvas once that is up.
    engine::Object* loading = nullptr;
    // If the window cannot be loaded, `loading` stays null, loadingPanel is left as it was and the
    // later move onto the canvas is skipped.
    if (const engine::Object* window = engine::Resources::load("UIInterface/Loading")) {
        loading = &engine::instantiate(*window);
        loading->setName("loadingPanel");
        hud->getComponent<endlessmodeGraphics>()->loadingPanel = loading;
    }
    // From here on `hud` is empty, as are `camera` and `finish` after their own moves. Use
    // `graphics`, `lens` and `line` for these objects instead.
    engine::Object& graphics = engine::spawn(std::move(hud));
    if (loading) loading->transform().setParent(&graphics.transform(), false);
    engine::Object& lens = engine::spawn(std::move(camera));
    engine::Object& line = engine::spawn(std::move(finish));
    auto missile = makeMissilePickup();
    // Done while `track` and `missile` are still owned here; after their moves below, these two
    // pointers could no longer be dereferenced.
    wirePickups(*track, *missile, *bike, lens);
    // The returned vector lives until the loop ends, so each group can be moved out of it in turn.
    for (auto& group : makeCoinGroups(line)) engine::spawn(std::move(group));
    // The magnet keeps the bike's address although the bike is spawned only later; spawning takes
    // over ownership of that same object.
    engine::spawn(makeMagnet(*bike));
    engine::spawn(std::move(missile));
    engine::Object& builder = engine::spawn(std::move(track));
    spawnFallingRockets(lens, builder);
    wireRoadSurface(lens);
    engine::Object& ramps = engine::spawn(makeRamps());
    // The builder keeps references to the children of `ramps`, so the ramps have to be made first
    // and must outlive it.
    engine::spawn(makeRampBuilder(ramps));
    engine::spawn(makeJunctions());
    // Comes this late so that the camera, canvas, finish line and track it refers to are already
    // in the scene.
    engine::spawn(std::move(bike));
    // After the bike, whose rider model their kicks and knock-outs find as they are made.
    engine::spawn(std::move(leftRival));
    engine::spawn(std::move(rightRival));
}

}  // namespace scenes
