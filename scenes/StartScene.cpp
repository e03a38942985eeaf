#include "scenes/StartScene.h"

#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "scenes/AdSources.h"
#include "scenes/BikeCatalogue.h"
#include "scenes/CoinShop.h"
#include "scenes/FrameworkObjects.h"
#include "scenes/GarageShowcase.h"
#include "scenes/LobbyCamera.h"
#include "scenes/LobbyKillRace.h"
#include "scenes/LobbyWindow.h"
#include "scenes/PlayGamesServices.h"
#include "scenes/Windows.h"
#include "scenes/WindowsWidgets.h"
#include "scenes/promotion/PromotionScenes.h"

namespace scenes {
namespace {
// A window stack's canvas, scaled with the screen.
engine::Object& stackCanvas(const char* name, int sortingOrder) {
    auto root = widgets::canvas(name, sortingOrder);
    adaptToScreen(*root);
    return engine::spawn(std::move(root));
}
}  // namespace

void registerStartScene() {
    engine::SceneManager::registerScene(kStartScene, [] {
        engine::spawn(adSources());
        engine::spawn(bikeSelectionObject());
        engine::spawn(playGamesServicesObject());
        engine::spawn(audioManagerObject());
        // The window stack's canvases: parked windows behind, the top window in front, overlays above.
        engine::Object& back = stackCanvas("UIRootBack", 0);
        engine::Object& front = stackCanvas("UIRootFront", 1);
        engine::Object& help = stackCanvas("UIRootHelp", 2);
        addLobbyWindowStack(back, front, help);
        engine::spawn(bikeCatalogue());
        engine::spawn(lobbyCamera());
        // The showcase root the lobby shows and hides.
        engine::Object& garage = engine::spawn(garageRoot());
        engine::Object& lobby = engine::spawn(lobbyCanvas(garage));
        addLobbyPromotion(lobby);
        addLobbyKillRace(lobby);
        engine::spawn(coinShop());
    });
}

}  // namespace scenes
