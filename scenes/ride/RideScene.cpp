#include "scenes/ride/RideScene.h"

#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "ride/bike/heavyBikeTurns.h"
#include "ride/bike/tiltControl.h"
#include "ride/camera/PhycamViews.h"
#include "ride/camera/camFollow.h"
#include "ride/camera/cameraShake.h"
#include "ride/camera/startAnimation.h"
#include "ride/level/desertTrack.h"
#include "ride/level/endlessmodeGraphics.h"
#include "ride/level/playerHealthBar.h"
#include "scenes/ride/BikeRig.h"
#include "scenes/ride/RideCameras.h"
#include "scenes/ride/RideHud.h"
#include "scenes/ride/RideTrack.h"
#include "scenes/ride/RiderModels.h"

namespace scenes {
namespace {

engine::Object& child(engine::Object& root, const char* name) { return *root.findDeep(name); }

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
    slider.onValueChanged.addListener(steering, [&steering](float) { steering.changeSliderFtn(); });
    part<engine::Button>(hud, "Button_SlowMotion").onClick.addListener(views, [&views] { views.SlowMotion(); });
    part<engine::Button>(hud, "Button_CloseTimerBundle").onClick.addListener(views, [&views] { views.closeTimerBundle(); });
}

}  // namespace

void registerRideTemplates() { registerRiderModels(); }

void buildRide(const std::vector<std::string>& riderModels) {
    auto bike = makeBike();
    if (!riderModels.empty()) bike->getComponent<heavyBikeTurns>()->playerPrefabs = riderModels;
    auto camera = makeMainCamera();
    auto hud = makeRideHud();
    auto finish = makeFinishLine();
    wire(*bike, *camera, *hud, *finish);
    // The ride's copy of the loading window, for a retry; it joins the level canvas once that is up.
    engine::Object* loading = nullptr;
    if (const engine::Object* window = engine::Resources::load("UIInterface/Loading")) {
        loading = &engine::instantiate(*window);
        loading->setName("loadingPanel");
        hud->getComponent<endlessmodeGraphics>()->loadingPanel = loading;
    }
    engine::Object& graphics = engine::spawn(std::move(hud));
    if (loading) loading->transform().setParent(&graphics.transform(), false);
    engine::spawn(std::move(camera));
    engine::spawn(std::move(finish));
    engine::spawn(makeTrackBuilder());
    engine::Object& ramps = engine::spawn(makeRamps());
    engine::spawn(makeRampBuilder(ramps));
    engine::spawn(makeJunctions());
    engine::spawn(std::move(bike));
}

}  // namespace scenes
