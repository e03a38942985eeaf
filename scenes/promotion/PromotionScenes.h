#pragma once

namespace engine {
class Object;
}

namespace scenes {

// The promotion's resources: the icon textures ("HighlyPromotionIcon/<name>") and the more-games
// window template ("UIInterface/MoreGame").
void registerPromotionResources();

// Made by the first scene and kept for the whole run: the promotion manager and the more-games
// page with the frame around it.
void spawnPromotionServices();

// The lobby's promotion: the rotating icon on the home panel of `lobby` (the lobby window's
// canvas) and the promoted-game pop-up, handed to the lobby window.
void addLobbyPromotion(engine::Object& lobby);

// Makes the loading window's promoted-game icon a button that opens the more-games page.
void makeLoadingIconOpenPage(engine::Object& icon);

}  // namespace scenes
