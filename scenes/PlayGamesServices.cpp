/*
 * Creates an object carrying the PlayGamesServicesManager component and passes its ownership to
 * the caller, who has to spawn it.
 */
#include "scenes/PlayGamesServices.h"

#include "engine/core/Object.h"
#include "services/online/PlayGamesServicesManager.h"

namespace scenes {

std::unique_ptr<engine::Object> playGamesServicesObject() {
    auto root = engine::Object::create("PlayGamesServicesManager");
    root->addComponent<PlayGamesServicesManager>();
    return root;
}

}  // namespace scenes
