/*
 * Connects objects that were built apart: it looks through the track builder for each enemy's
 * script and exchanges references with the bike, the finish and the camera. An enemy that is not
 * found is skipped, so the same code serves levels with a jeep, a helicopter or neither. The
 * falling rockets, the weather and the ground are created here as top-level objects. The road
 * materials are linked only when the scene starts, since the road does not exist before the
 * builder has laid it.
 */
#include "scenes/ride/EnemyWiring.h"

#include <memory>

#include "combat/enemies/Rocketshoot.h"
#include "combat/enemies/heliControls.h"
#include "combat/enemies/heliMissileShoot.h"
#include "combat/enemies/jeepControl.h"
#include "combat/projectiles/MissileFire.h"
#include "combat/projectiles/missileRocket.h"
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "ride/camera/cameraShake.h"
#include "ride/level/desertTrack.h"
#include "ride/level/revivePlayer.h"
#include "ride/traffic/findTarget.h"
#include "ride/weather/RoadSurfaceController.h"
#include "ride/weather/WeatherSwitch.h"
#include "scenes/ride/EnemyRigs.h"

namespace scenes {
namespace {
constexpr float kGroundWidth = 4.f, kGroundLength = 3600.f;

// Searches inactive children too, because obstacle sets and rockets can be hidden at this point.
// It returns one component or null, so with two jeeps under the root only one would be wired.
template <class T>
T* inside(engine::Object& root) {
    return root.getComponentInChildren<T>(true);
}

// Hands the wet-road switch the copies of the road that the track builder lays as the scene comes
// up, with their dry look and a wet one.
class RoadSurfaceLinks : public engine::Component {
    void onStart() override {
        auto* surface = getComponent<RoadSurfaceController>();
        const engine::Object* road = engine::find("track");
        if (!surface || !road) return;
        for (auto* renderer : road->getComponentsInChildren<engine::Renderer>(true)) {
            // The track holds other renderers as well, and only pieces with this exact name should
            // turn wet.
            if (renderer->object().name() != "roadSurface") continue;
            // The first piece supplies the dry material, and a material named after it, such as
            // "roadWet" for "road", becomes the wet one. Later pieces just join the list. If a
            // piece has no material, sunnyMat stays null and the next piece tries again.
            if (!surface->sunnyMat) {
                surface->sunnyMat = renderer->sharedMaterial();
                const std::string dry = surface->sunnyMat ? surface->sunnyMat->name : "road";
                surface->rainyMat = std::make_shared<engine::Material>(dry + "Wet");
            }
            surface->roadRenders.emplace_back(renderer);
        }
    }
};
}  // namespace

void wireEnemies(engine::Object& bike, engine::Object& camera, engine::Object& finish, engine::Object& trackBuilder) {
    // Both scripts are used without a null check, so the bike must already carry desertTrack and
    // revivePlayer.
    auto& track = *bike.getComponent<desertTrack>();
    auto& revive = *bike.getComponent<revivePlayer>();
    if (auto* jeep = inside<jeepControl>(trackBuilder)) {
        jeep->playerBike = &bike;
        jeep->levelClear = &finish;
        jeep->shieldPickup = trackBuilder.findDeep("shield pickup");
        track.jeep = jeep;
    }
    if (auto* launcher = inside<Rocketshoot>(trackBuilder)) {
        launcher->bike = &bike;
        // Despite its name, this field takes the rocket launcher and not the jeepControl.
        revive.jeepControls = launcher;
    }
    if (auto* heli = inside<heliControls>(trackBuilder)) heli->playerBike = &bike;
    if (auto* launcher = inside<heliMissileShoot>(trackBuilder)) {
        launcher->bike = &bike;
        revive.heliMissileScript = launcher;
    }
    if (auto* placer = inside<MissileFire>(trackBuilder)) {
        placer->levelClearTransform = &finish;
        placer->car = &bike;
    }
    bike.addComponent<findTarget>();
    (void)camera;
}

void spawnFallingRockets(engine::Object& camera, engine::Object& trackBuilder) {
    auto* placer = inside<MissileFire>(trackBuilder);
    for (const char* name : {"missile1", "missile2"}) {
        engine::Object& rocket = engine::spawn(fallingRocket(name));
        if (auto* fall = inside<missileRocket>(rocket)) fall->camshakeScript = camera.getComponent<cameraShake>();
        // "missile" has seven letters, so index 7 is the digit that chooses the slot. Without a
        // placer the rockets are still spawned but stay unassigned and hidden.
        if (placer) (name[7] == '1' ? placer->missile1 : placer->missile2) = &rocket;
    }
}

void wireRoadSurface(engine::Object& camera) {
    // The weather follows the main camera but lives beside it: the camera waits inactive through
    // the intro, and the level start sets the weather before that.
    auto effects = engine::Object::create("WeatherEffects");
    effects->transform().setPosition(camera.transform().position());
    effects->addComponent<WeatherSwitch>();
    effects->addComponent<RoadSurfaceController>();
    // Looks up RoadSurfaceController on its own object when it starts, so the two have to sit
    // together.
    effects->addComponent<RoadSurfaceLinks>();
    engine::spawn(std::move(effects));
    // The road's own surface as a collider, just under the wheels: what a falling wreck lands on.
    auto ground = engine::Object::create("Ground");
    // The box is 0.5 high around y -0.25, so its top lies at exactly 0. It covers x 0.85 to 4.85
    // and z -1800 to 1800, which includes the ride's start at z -900.
    ground->transform().setPosition({2.85f, -0.25f, 0.f});
    ground->addComponent<engine::BoxCollider>().setSize({kGroundWidth, 0.5f, kGroundLength});
    engine::spawn(std::move(ground));
}

}  // namespace scenes
