#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/MousePress.h"
#include "engine/render/Ray.h"

namespace engine {
class AsyncLoad;
class Image;
class Object;
}  // namespace engine

// One pressable object of the 3D mission map: a mission plane (tagged "MissionPlace", an open one
// "OpenMissionPlace", a locked one "LockedMissionPlace") or the map itself ("Map"). Releasing a
// press on the plane it began on chooses it: the camera glides over it, its mission pictures show
// and the play button takes its level (the plane's name); releasing on the map puts them away.
class LevelPlanesFuncs : public engine::Component, public engine::MousePressHandler {
public:
    // A playable plane is chosen.
    static bool playBtnClicked;
    // A press began on a plane, so its release may choose it.
    static bool clickeallowed;
    // Play was pressed: the map no longer reacts.
    static bool isPlayClicked;

    glm::vec3 findClickPoint{0.f};
    glm::vec3 findClickReleasePoint{0.f};
    // Where the camera goes to look at this plane.
    engine::Ref<engine::Object> cameraAboveMe;
    glm::vec3 worldPos{0.f};
    engine::RaycastHit hit;
    // Through the pointer, from the main camera.
    engine::Ray ray;
    engine::Ref<engine::Object> canvasMain;
    engine::Ref<engine::Image> Canvas_missionName;
    engine::Ref<engine::Object> canvasBackup;
    engine::Ref<engine::Image> Canvas_missionBriefing;
    // The object named "Map", which carries the touch camera.
    engine::Ref<engine::Object> thisMap;
    std::string myMissionName;
    std::string myMissionBriefing;
    bool lerpCamera = false;
    engine::Ref<engine::Object> spinner;
    // The object that carries the play button.
    engine::Ref<engine::Object> canvasPlayBtn;
    float lerpSpeed = 4.5f;
    std::shared_ptr<engine::AsyncLoad> asyncvar;
    bool missionSelected = false;
    bool allowedToPlay = false;
    bool loadThisLevel = false;
    std::string clickedObjName;

    void onMouseDown() override;
    void onMouseUp() override;
    void StartSwipeMap();
    void LerpStop();
    void LoadLevel(const std::string& sceneName);
    void playClicked() {}

private:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;

    void putAway();
    void setTouchCamera(bool enabled);

    glm::vec2 pointer_{0.f};
};
