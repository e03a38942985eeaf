/*
 * Runs the splash as a timed chain: onCreate registers two methods under the names that invoke
 * later calls, onStart schedules the ads holder 0.2 seconds on, and that step schedules the menu
 * load 2 seconds after it. From then on onFrame copies the load's progress to the bar and the
 * marker.
 */
#include "framework/legacy/splash.h"

#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "platform/Platform.h"

void splash::onCreate() {
    method("EnableaAds_manager", &splash::EnableaAds_manager);
    method("LoadMenu", &splash::LoadMenu);
}

void splash::onStart() {
    engine::Time::setTimeScale(1.f);
    platform::systemInfo().setKeepAwake(true);
    if (percentBG) xPosition = percentBG->transform().localPosition().x;
    invoke("EnableaAds_manager", 0.2f);
}

void splash::EnableaAds_manager() {
    if (ads_manager) ads_manager->setActive(true);
    invoke("LoadMenu", 2.f);
}

void splash::LoadMenu() {
    async = engine::SceneManager::loadSceneAsync(kMenuScene);
    loadingbar = true;
}

void splash::onFrame() {
    if (!loadingbar || !async) return;
    const float progress = async->progress();
    if (LoadingBar) LoadingBar->setFillAmount(progress >= 0.89f ? 0.97f : progress);
    if (percentBG) {
        glm::vec3 at = percentBG->transform().localPosition();
        // Offset from the x read in onStart, not from the last frame: progress 0.5 puts the marker
        // 375 units along.
        at.x = xPosition + progress * kMarkerTravel;
        percentBG->transform().setLocalPosition(at);
    }
}
