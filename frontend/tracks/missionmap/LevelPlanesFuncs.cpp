/*
 * Turns a press and release on the mission map into a chosen plane. onMouseDown notes the pressed
 * object's name, onMouseUp casts the ray onFrame last built and acts only when it strikes an
 * object of that name, and onFrame glides the main camera to cameraAboveMe. The three static flags
 * are shared by all instances, while the glide, the ray and the pressed name belong to one.
 * Choosing a plane switches the touch camera off, and putAway brings it back through
 * StartSwipeMap.
 */
#include "frontend/tracks/missionmap/LevelPlanesFuncs.h"

#include <algorithm>

#include "engine/core/Input.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/media/AudioSource.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "frontend/tracks/missionmap/MissionSelection_CS.h"
#include "frontend/widgets/TM.h"

bool LevelPlanesFuncs::playBtnClicked = false;
bool LevelPlanesFuncs::clickeallowed = false;
bool LevelPlanesFuncs::isPlayClicked = false;

namespace {
const engine::StaticReset resetLevelPlanes{[] {
    LevelPlanesFuncs::playBtnClicked = false;
    LevelPlanesFuncs::clickeallowed = false;
    LevelPlanesFuncs::isPlayClicked = false;
}};

// In world units. The glide covers only a share of the remaining way each frame, so it ends within
// this distance instead of waiting for an exact match.
constexpr float kArrived = 0.1f;

void setActive(const engine::Ref<engine::Object>& object, bool active) {
    if (object) object->setActive(active);
}
}  // namespace

void LevelPlanesFuncs::onCreate() {
    engine::Time::setTimeScale(1.f);
    thisMap = engine::find("Map");
    // invoke looks methods up by these strings, so they must match the ones used in putAway and
    // onMouseUp.
    method("StartSwipeMap", &LevelPlanesFuncs::StartSwipeMap);
    method("LerpStop", &LevelPlanesFuncs::LerpStop);
}

// Statics outlive a scene, so they are cleared here too; otherwise a map loaded again would still
// see play as pressed and ignore every touch.
void LevelPlanesFuncs::onStart() {
    playBtnClicked = false;
    clickeallowed = false;
    isPlayClicked = false;
}

void LevelPlanesFuncs::putAway() {
    clickeallowed = false;
    lerpCamera = true;
    setActive(canvasMain, false);
    setActive(canvasBackup, false);
    setActive(spinner, false);
    invoke("StartSwipeMap", 0.f);
}

void LevelPlanesFuncs::onFrame() {
    if (engine::Input::getKeyUp(engine::Key::Back) && playBtnClicked) {
        putAway();
        playBtnClicked = false;
    }
    engine::Camera* camera = engine::Camera::main();
    // Without a touch the last position is kept, so the ray still passes through the place where
    // the finger lifted when onMouseUp uses it.
    if (engine::Input::touchCount() > 0) pointer_ = engine::Input::touch(0).position;
    if (camera) ray = camera->screenPointToRay(pointer_);
    if (!lerpCamera || isPlayClicked || !camera || !cameraAboveMe) return;
    engine::Transform& view = camera->transform();
    const glm::vec3 goal = cameraAboveMe->transform().position();
    // At lerpSpeed 4.5 a frame of 0.02 s gives t = 0.09, so 9% of the remaining way is covered and
    // the glide slows near its goal. The clamp keeps a long frame from overshooting.
    const float t = std::clamp(engine::Time::deltaTime() * lerpSpeed, 0.f, 1.f);
    view.setPosition(view.position() + (goal - view.position()) * t);
    if (glm::length(goal - view.position()) < kArrived) lerpCamera = false;
}

void LevelPlanesFuncs::onMouseDown() {
    if (isPlayClicked) return;
    lerpCamera = false;
    // A press on the map leaves the flag as it was, so a release there can put the pictures away
    // only if an earlier press on a plane has set it.
    if (object().name() != "Map") clickeallowed = true;
    clickedObjName = object().name();
    if (auto* audio = object().getComponent<engine::AudioSource>()) audio->setEnabled(false);
}

void LevelPlanesFuncs::onMouseUp() {
    if (isPlayClicked) return;
    if (!engine::Physics::raycast(ray.origin, ray.direction, engine::Physics::kInfinity, engine::LayerMask::kAll, hit,
                                  true))
        return;
    if (!clickeallowed) return;
    engine::Object& struck = hit.object();
    // A press that began on one object and ended on another chooses nothing. Objects are told
    // apart by name alone.
    if (struck.name() != clickedObjName) return;
    auto* play = canvasPlayBtn ? canvasPlayBtn->getComponent<MissionSelection_CS>() : nullptr;
    const std::string& tag = struck.tag();
    if (tag == "MissionPlace") {
        playBtnClicked = true;
        if (play) {
            play->levelNumber = struck.name();
            // Locked builds its key from levelNumber, so the number has to be set first.
            play->Locked();
        }
        setActive(canvasPlayBtn, true);
        lerpCamera = true;
        // Ends the glide after this delay even if the camera has not come within kArrived of its
        // goal.
        invoke("LerpStop", 1.f);
    } else if (tag == "LockedMissionPlace") {
        setActive(canvasPlayBtn, false);
        lerpCamera = true;
    } else if (tag == "OpenMissionPlace") {
        if (play) play->levelNumber = struck.name();
        setActive(canvasPlayBtn, true);
        lerpCamera = true;
    } else {
        if (struck.name().find("Map") != std::string::npos && canvasMain && canvasMain->activeSelf()) putAway();
        return;
    }
    setTouchCamera(false);
    if (spinner) {
        spinner->setActive(true);
        // A struck object without children leaves the spinner under its present parent; the local
        // position and scale are reset either way.
        if (struck.transform().childCount() > 0) spinner->transform().setParent(&struck.transform().child(0), true);
        spinner->transform().setLocalPosition({0.f, 0.f, 0.f});
        spinner->transform().setLocalScale({1.f, 1.f, 1.f});
    }
    setActive(canvasMain, true);
    setActive(canvasBackup, true);
    if (Canvas_missionName) Canvas_missionName->setSprite(myMissionName);
    if (Canvas_missionBriefing) Canvas_missionBriefing->setSprite(myMissionBriefing);
}

void LevelPlanesFuncs::setTouchCamera(bool enabled) {
    // A map without a touch camera has nothing to switch.
    if (TM* touchCamera = thisMap ? thisMap->getComponent<TM>() : nullptr) touchCamera->setEnabled(enabled);
}

void LevelPlanesFuncs::StartSwipeMap() { setTouchCamera(true); }

void LevelPlanesFuncs::LerpStop() { lerpCamera = false; }

void LevelPlanesFuncs::LoadLevel(const std::string& sceneName) { asyncvar = engine::SceneManager::loadSceneAsync(sceneName); }
