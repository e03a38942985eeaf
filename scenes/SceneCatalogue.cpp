#include "scenes/SceneCatalogue.h"

#include "scenes/DemoScene.h"
#include "scenes/StartResources.h"
#include "scenes/StartScene.h"

namespace scenes {

void registerAll() {
    registerDemoScene();
    registerStartResources();
    registerStartScene();
}

std::string firstScene() { return kDemoScene; }

}  // namespace scenes
