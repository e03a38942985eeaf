/*
 * Builds one object that carries both ad components and hands it to the caller, who owns and
 * spawns it.
 */
#include "scenes/AdSources.h"

#include "engine/core/Object.h"
#include "services/ads/ADManager.h"
#include "services/ads/AdSourcesManager.h"

namespace scenes {

std::unique_ptr<engine::Object> adSources() {
    auto root = engine::Object::create("AdSourcesManager");
    root->addComponent<AdSourcesManager>();
    root->addComponent<ADManager>();
    return root;
}

}  // namespace scenes
