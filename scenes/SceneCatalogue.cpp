/*
 * Runs the registration functions of scenes, templates and resources in a fixed order and names
 * the splash scene as the first. registerAll keeps no guard of its own, so a repeated call relies
 * on each function tolerating it.
 */
#include "scenes/SceneCatalogue.h"

#include "scenes/Desert.h"
#include "scenes/LoadingOnceResource.h"
#include "scenes/LobbyLevelPanel.h"
#include "scenes/RideFramework.h"
#include "scenes/SplashScene.h"
#include "scenes/StartResources.h"
#include "scenes/StartScene.h"
#include "scenes/Windows.h"
#include "scenes/promotion/PromotionScenes.h"

namespace scenes {

void registerAll() {
    registerStartResources();
    registerRideAmbience();
    registerLoadingOnceResource();
    registerSplashScene();
    registerStartScene();
    registerWindowTemplates();
    registerLevelCellTemplate();
    registerDesertScene();
    registerPromotionResources();
}

std::string firstScene() { return kSplashScene; }

}  // namespace scenes
