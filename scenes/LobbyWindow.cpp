/*
 * Builds the lobby's object tree and fills the window component with references to the widgets it
 * works with. lobbyCanvas makes the root and the component first; the level panel, the two bars
 * and the free-standing buttons then go under the lobby object, and the further panels are added
 * to the root last. The offers and free-coin buttons get their click handlers here, while others,
 * such as Play and Home, are just stored in the component's fields. The caller receives the root
 * and with it the ownership of the tree; the garage is passed in and stays outside it.
 */
#include "scenes/LobbyWindow.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/GridLayoutGroup.h"
#include "framework/windows/UIType.h"
#include "frontend/lobby/AssetCoin.h"
#include "frontend/lobby/MapChoosePlane.h"
#include "scenes/FrameworkObjects.h"
#include "scenes/LobbyLevelPanel.h"
#include "scenes/LobbyPanels.h"
#include "scenes/WindowsWidgets.h"

namespace scenes {
namespace {
using namespace widgets;

constexpr float kTopBarHeight = 90.f;
constexpr float kBottomBarHeight = 100.f;

// The button helper returns the object it made, while the window's fields take the Button
// component on it.
engine::Button* buttonOf(engine::Object& o) { return o.getComponent<engine::Button>(); }

engine::Object& bar(engine::Object& parent, const std::string& name, float anchorY, float height) {
    engine::Object& o = parent.createChild(name);
    auto& r = o.addComponent<engine::RectTransform>();
    // Both anchors share one y and span x from 0 to 1, so a width delta of 0 means the parent's
    // full width, while the height stays absolute.
    r.setAnchors({0.f, anchorY}, {1.f, anchorY});
    r.setSizeDelta({0.f, height});
    // Moves the bar inward by half its height so that it lies wholly inside the parent: the top
    // bar (anchor 1, height 90) sits at -45, the bottom bar (anchor 0, height 100) at +50.
    r.setAnchoredPosition({0.f, anchorY > 0.5f ? -height / 2.f : height / 2.f});
    backdrop(o, {0.05f, 0.05f, 0.1f, 0.9f});
    return o;
}

void addTopBar(engine::Object& lobby, MapChoosePlane& window) {
    engine::Object& top = bar(lobby, "TopPlane", 1.f, kTopBarHeight);
    window._topPlane = &top;

    // The avatar is the profile button's own picture.
    engine::Object& profile = top.createChild("Button_Profile");
    rect(profile, {-610.f, 0.f}, {76.f, 76.f});
    window._selfHeadImg = &profile.addComponent<engine::Image>();
    window._selfInfoBtn = &profile.addComponent<engine::Button>();
    engine::Text& name = text(top, "Text_Name", "", {-450.f, 0.f}, 26);
    name.object().getComponent<engine::RectTransform>()->setSizeDelta({220.f, 60.f});
    window._selfNameTxt = &name;

    engine::Object& coins = group(top, "AssetCoin", {0.f, 0.f}, {320.f, 70.f});
    image(coins, "Image_Coin", "Coin", {-120.f, 0.f}, {50.f, 50.f}).setRaycastTarget(false);
    // The child names come from AssetCoin's own constants, so a rename there carries over to the
    // objects built here.
    text(coins, AssetCoin::kCoinNumText, "0", {0.f, 0.f}, 30).object().getComponent<engine::RectTransform>()->setSizeDelta(
        {180.f, 60.f});
    button(coins, AssetCoin::kAddCoinButton, "+", {125.f, 0.f}, {60.f, 60.f});
    coins.addComponent<AssetCoin>();

    window._backBtn = buttonOf(button(top, "Button_Back", "Back", {420.f, 0.f}, {120.f, 70.f}));
    window._settingBtn = buttonOf(button(top, "Button_Setting", "Settings", {590.f, 0.f}, {130.f, 70.f}));
}

void addBottomBar(engine::Object& lobby, MapChoosePlane& window) {
    engine::Object& bottom = bar(lobby, "BottomPlane", 0.f, kBottomBarHeight);
    window._bottomPlane = &bottom;
    auto& grid = bottom.addComponent<engine::GridLayoutGroup>();
    grid.setCellSize({200.f, kBottomBarHeight - 10.f});
    // One fixed row: the grid places the buttons, which is why they are all created at {0, 0}.
    // Their order on the bar follows the order of creation below.
    grid.setConstraint(engine::GridConstraint::FixedRowCount);
    grid.setConstraintCount(1);
    window.bottomGrid = &grid;
    window._lobbyBtn = buttonOf(button(bottom, "Button_Home", "Home", {0.f, 0.f}));
    window._mapBtn = buttonOf(button(bottom, "Button_Map", "Tracks", {0.f, 0.f}));
    window._shopBtn = buttonOf(button(bottom, "Button_Shop", "Bikes", {0.f, 0.f}));
    window._rankBtn = buttonOf(button(bottom, "Button_Rank", "Leaderboard", {0.f, 0.f}));
    // The handler holds the window by reference; button and window belong to the same lobby tree.
    onClick(button(bottom, "Button_SpecialOffer", "Offers", {0.f, 0.f}), [&window] { window.OnClickSpecialOfferBtn(); });
}
}  // namespace

std::unique_ptr<engine::Object> lobbyCanvas(engine::Object& garage) {
    // Below the window stack's canvases: every window lies over the lobby.
    auto root = canvas("Lobby", -1);
    adaptToScreen(*root);

    engine::Object& lobby = root->createChild("MapChoosePlane");
    stretch(lobby);
    // Created before its parts, because the bar builders below write straight into its fields.
    MapChoosePlane& window = lobby.addComponent<MapChoosePlane>();
    window.selfUIType = UIType::MapChoosePlane;
    window._garageGO = &garage;

    engine::Object& mainMenu = lobby.createChild("MainMenu");
    stretch(mainMenu);
    window._mainMenuGO = &mainMenu;
    window._mapLevelScr = &addLevelPanel(lobby);
    addBottomBar(lobby, window);
    addTopBar(lobby, window);

    // Outside the bars and the main menu: it opens the level panel, then plays from it.
    window._playBtn = buttonOf(button(lobby, "Button_Play", "PLAY", {520.f, -200.f}, {240.f, 100.f}));
    window._freeCoinBtn = buttonOf(button(lobby, "Button_FreeCoins", "Free Coins", {540.f, 200.f}, {200.f, 70.f}));
    // Reads the field assigned just above, so this line has to stay after it.
    onClick(window._freeCoinBtn->object(), [&window] { window.OnClickFreeCoins(); });
    engine::Object& rate = button(lobby, "ButtonRate", "Rate", {-560.f, -200.f}, {150.f, 70.f});
    window._rateBtnGO = &rate;

    // These panels become children of the canvas root, beside the lobby object and not inside it;
    // the main menu is handed over as well.
    addLobbyPanels(*root, mainMenu);
    return root;
}

}  // namespace scenes
