/*
 * Builds the interface of the game promotion and hands its parts to the service components that
 * run it. The manager and the web page's frame are spawned from the first scene, the rotating icon
 * and the pop-up from the lobby, and the more-games window is registered as a template. In the
 * page and the pop-up the controlling component sits on the root, which is left active while the
 * visible part under it starts inactive.
 */
#include "scenes/promotion/PromotionScenes.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollRect.h"
#include "framework/util/GameUtility.h"
#include "framework/widgets/BlingGif.h"
#include "frontend/lobby/MapChoosePlane.h"
#include "framework/windows/UITypeName.h"
#include "scenes/FrameworkObjects.h"
#include "scenes/WindowsWidgets.h"
#include "services/promotion/AdHighlyRecommented.h"
#include "services/promotion/AdsPromotionIcon.h"
#include "services/promotion/HighRecommentInLoading.h"
#include "services/promotion/MoreGameItem.h"
#include "services/promotion/MoreGamePlane.h"
#include "services/promotion/MoreGamesControllerFull.h"
#include "services/promotion/PromotionGameManager.h"

namespace scenes {
namespace {
using namespace widgets;

// The icons our promotion files name, drawn at 256 x 256.
constexpr const char* kIcons[] = {"canyon_drift", "harbor_tow", "night_courier", "sky_kite", "bikegame_rider"};
constexpr int kIconSize = 256;

constexpr int kPromotionIconOrder = 0;  // beneath the windows
constexpr int kPopUpOrder = 2;          // over the windows, like the overlays
constexpr int kWebScreenOrder = 10;     // the page covers everything

std::unique_ptr<engine::Object> promotionCanvas(const std::string& name, int sortingOrder) {
    auto root = canvas(name, sortingOrder);
    stretch(*root);
    adaptToScreen(*root);
    return root;
}

// With its raycast target off, the picture lets taps pass to what lies beneath. The badge and the
// glitter of the rotating icon need this, since they lie over its button.
engine::Image& quietImage(engine::Object& parent, const std::string& name, const std::string& sprite, glm::vec2 at,
                          glm::vec2 size) {
    engine::Image& picture = image(parent, name, sprite, at, size);
    picture.setRaycastTarget(false);
    return picture;
}

// One entry of the more-games list. Its child names come from MoreGameItem's constants and its own
// name from MoreGamePlane, so a changed value there carries over to this tree.
std::unique_ptr<engine::Object> moreGamesRow() {
    auto row = engine::Object::create(MoreGamePlane::kRowTemplate);
    rect(*row, {0.f, 0.f}, {240.f, 270.f});
    row->addComponent<engine::Image>().setSprite("MoreGameItemBackground");
    row->addComponent<MoreGameItem>();
    engine::Object& icon = row->createChild(MoreGameItem::kIcon);
    rect(icon, {0.f, 35.f}, {180.f, 180.f});
    icon.addComponent<engine::RawImage>().setRaycastTarget(false);
    text(*row, MoreGameItem::kName, "", {0.f, -75.f}, 20).setRaycastTarget(false);
    button(*row, MoreGameItem::kInstall, "Install", {0.f, -110.f}, {180.f, 50.f});
    return row;
}

std::unique_ptr<engine::Object> moreGamesWindow() {
    auto root = engine::Object::create(uiTypeName(UIType::MoreGame));
    stretch(*root);
    root->addComponent<MoreGamePlane>();
    // The halves are 667 wide and centred at -333.5 and 333.5, so the left covers -667 to 0 and
    // the right 0 to 667: 1334 in all, with no gap.
    quietImage(*root, "Image_BG_Left", "MoreGameBackgroundLeft", {-333.5f, 0.f}, {667.f, 750.f});
    quietImage(*root, "Image_BG_Right", "MoreGameBackgroundRight", {333.5f, 0.f}, {667.f, 750.f});
    text(*root, "Text_MoreGameTitle", "More Games", {0.f, 310.f}, 40);
    quietImage(*root, "Image_Loading", "Loading", {0.f, 0.f}, {80.f, 80.f});

    // The scroll area nests as scroll, viewport, grid. The ScrollRect is given pointers to the two
    // inner rectangles, so they are made first and must live as long as it does.
    engine::Object& scroll = root->createChild("Scrollect");
    rect(scroll, {0.f, -30.f}, {1040.f, 560.f});
    engine::Object& viewPoint = scroll.createChild("viewPoint");
    auto& viewRect = stretch(viewPoint);
    engine::Object& grid = viewPoint.createChild("AdsGridLayOut");
    auto& gridRect = stretch(grid);
    auto& layout = grid.addComponent<engine::GridLayoutGroup>();
    layout.setCellSize({240.f, 270.f});
    layout.setSpacing({20.f, 20.f});
    layout.setConstraint(engine::GridConstraint::FixedColumnCount);
    // Four cells of 240 with three gaps of 20 take 1020 of the 1040 width; a fifth would need
    // 1280.
    layout.setConstraintCount(4);
    auto& view = scroll.addComponent<engine::ScrollRect>();
    view.setContent(&gridRect);
    view.setViewport(&viewRect);
    view.setHorizontal(false);

    // The row travels with the window as a hidden child: a pattern under the name kRowTemplate,
    // not an entry of the list.
    root->addChild(moreGamesRow()).setActive(false);
    button(*root, "Button_Close", "Close", {580.f, 310.f}, {120.f, 70.f});
    root->setActive(false);  // wakes with its push
    return root;
}

void registerIcons() {
    for (const char* name : kIcons) {
        const std::string path = std::string(PromotionGameManager::kIconFolder) + name;
        // A texture already under this path is kept, so registering twice does not swap it out
        // under its users.
        if (!engine::Resources::has<engine::Texture>(path))
            engine::Resources::registerAsset(path, engine::Texture{name, kIconSize, kIconSize});
    }
}

std::unique_ptr<engine::Object> promotionManagerObject() {
    auto root = engine::Object::create("PromotionGameManager");
    root->addComponent<PromotionGameManager>();
    return root;
}

// The page's frame: a dim backdrop under the web view and its close button above it.
std::unique_ptr<engine::Object> moreGamesObject() {
    auto root = promotionCanvas("MoreGamesControllerFull", kWebScreenOrder);
    engine::Object& screen = root->createChild("WebScreen");
    stretch(screen);
    screen.addComponent<engine::Image>().setColor({0.f, 0.f, 0.f, 0.8f});
    button(screen, "Button_CloseWeb", "Close", {600.f, 330.f}, {110.f, 60.f});
    screen.setActive(false);
    // The frame is a child of the same root, so the pointer stays good while the tree is whole.
    root->addComponent<MoreGamesControllerFull>().screen = &screen;
    return root;
}

// The rotating icon, beside the lobby's rate button and above its play button.
std::unique_ptr<engine::Object> rotatingIcon() {
    auto icon = engine::Object::create("AdsPromotionIcon");
    rect(*icon, {600.f, -70.f}, {100.f, 100.f});
    icon->addComponent<engine::RawImage>();
    icon->addComponent<engine::Button>();
    quietImage(*icon, "Image_Ads", "AdBadge", {32.f, 36.f}, {40.f, 22.f});
    // The glitter is as large as the icon, 100 by 100, and starts on frame 0. BlingGif goes on the
    // glitter's own object, not on the icon.
    engine::Image& glitter = quietImage(*icon, "Image_Bling", "BlingBling0", {0.f, 0.f}, {100.f, 100.f});
    glitter.object().addComponent<BlingGif>();
    icon->addComponent<AdsPromotionIcon>();
    return icon;
}

std::unique_ptr<engine::Object> promotedGamePopUp() {
    auto root = promotionCanvas("AdHighlyRecommented", kPopUpOrder);
    engine::Object& body = root->createChild("RecommentedSonTrans");
    stretch(body);
    // This backdrop is a button filling the screen, so a tap that misses the panel lands on it and
    // not on the lobby below.
    engine::Object& dim = body.createChild("Button_Bg");
    stretch(dim);
    dim.addComponent<engine::Image>().setColor({0.f, 0.f, 0.f, 0.6f});
    dim.addComponent<engine::Button>();

    engine::Object& layer = body.createChild("AnimationLayerTrans");
    rect(layer, {0.f, 0.f}, {560.f, 440.f});
    layer.addComponent<engine::Image>().setSprite("PromotionPanel");
    text(layer, "Text_Recommented", "You may also like", {0.f, 180.f}, 30).setRaycastTarget(false);
    engine::Object& app = layer.createChild("Image_App");
    rect(app, {0.f, 30.f}, {220.f, 220.f});
    app.addComponent<engine::RawImage>();
    app.addComponent<engine::Button>();
    button(layer, "Button_DownLoad", "Download", {0.f, -160.f}, {240.f, 70.f});
    button(layer, "Button_Close", "Close", {230.f, 180.f}, {90.f, 60.f});
    body.setActive(false);
    root->addComponent<AdHighlyRecommented>();
    return root;
}

}  // namespace

void registerPromotionResources() {
    registerIcons();
    engine::Resources::registerTemplate("UIInterface/" + uiTypeName(UIType::MoreGame), moreGamesWindow);
}

void spawnPromotionServices() {
    engine::spawn(promotionManagerObject());
    engine::spawn(moreGamesObject());
}

void addLobbyPromotion(engine::Object& lobby) {
    // The icon belongs to the lobby's home panel, hidden with it; without one it stands on a canvas
    // of its own.
    if (engine::Transform* home = GameUtility::FindDeepChild(lobby, "MainMenu")) {
        engine::spawn(rotatingIcon(), home);
    } else {
        auto canvasObject = promotionCanvas("PromotionIconCanvas", kPromotionIconOrder);
        canvasObject->addChild(rotatingIcon());
        engine::spawn(std::move(canvasObject));
    }
    // The pop-up is a canvas of its own, and the lobby window gets just a pointer to its
    // component. If the lobby has no MapChoosePlane, the pop-up is still spawned but no window is
    // given it.
    engine::Object& popUp = engine::spawn(promotedGamePopUp());
    // The lobby window offers the pop-up when it opens.
    if (auto* window = lobby.getComponentInChildren<MapChoosePlane>(true))
        window->adHighlyRecommentedPlane = popUp.getComponent<AdHighlyRecommented>();
}

void makeLoadingIconOpenPage(engine::Object& icon) {
    // The button is ensured before HighRecommentInLoading is added, and an icon that already has
    // one keeps it. The loading window passes an icon with just a RawImage, so it gets its button
    // here.
    if (!icon.getComponent<engine::Button>()) icon.addComponent<engine::Button>();
    icon.addComponent<HighRecommentInLoading>();
}

}  // namespace scenes
