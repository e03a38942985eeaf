#include "scenes/SceneCatalogue.h"

#include "scenes/DemoScene.h"
#include "scenes/LoadingOnceResource.h"
#include "scenes/SplashScene.h"
#include "scenes/StartResources.h"
#include "scenes/StartScene.h"

namespace scenes {

void registerAll() {
    registerDemoScene();
    registerStartResources();
    registerLoadingOnceResource();
    registerSplashScene();
    registerStartScene();
}

std::string firstScene() { return kSplashScene; }

}  // namespace scenes
