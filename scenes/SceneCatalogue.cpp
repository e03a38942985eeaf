#include "scenes/SceneCatalogue.h"

#include "scenes/Desert.h"
#include "scenes/LoadingOnceResource.h"
#include "scenes/LobbyLevelPanel.h"
#include "scenes/RideFramework.h"
#include "scenes/SplashScene.h"
#include "scenes/StartResources.h"
#include "scenes/StartScene.h"
#include "scenes/Windows.h"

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
}

std::string firstScene() { return kSplashScene; }

}  // namespace scenes
