#include "scenes/SceneCatalogue.h"

#include "scenes/DemoScene.h"

namespace scenes {

void registerAll() { registerDemoScene(); }

std::string firstScene() { return kDemoScene; }

}  // namespace scenes
