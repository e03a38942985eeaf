/*
 * Builds the object trees of the lobby's simpler windows, the common panel and the toast, and
 * registers each builder under its "UIInterface/" path. What is registered is a function, and each
 * call of it makes a new tree. The windows built here leave their builder inactive and wake when
 * the stack pushes them, while the toast leaves it active. Other windows are registered through
 * their own functions, called from the same place.
 */
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/ui/RawImage.h"
#include "framework/loading/LoadingGame.h"
#include "framework/toasts/Tips.h"
#include "framework/windows/UITypeName.h"
#include "framework/windows/UIWindowPanel.h"
#include "scenes/GarageShopPlane.h"
#include "scenes/LeaderBoardWindow.h"
#include "scenes/SelfProfileWindow.h"
#include "scenes/SettingWindow.h"
#include "scenes/Windows.h"
#include "scenes/WindowsTitled.h"
#include "scenes/WindowsWidgets.h"
#include "scenes/promotion/PromotionScenes.h"

namespace scenes {
namespace {
using namespace widgets;

const engine::Color kMarkGrey{0.6f, 0.6f, 0.6f, 1.f};
constexpr float kBarLength = 666.f;

std::unique_ptr<engine::Object> windowPanel() {
    auto panel = engine::Object::create("UIWindowPanel");
    stretch(*panel);
    auto& background = panel->addComponent<engine::Image>();
    background.setSprite("WindowBackground");
    background.setColor({0.f, 0.f, 0.f, 0.6f});
    panel->addComponent<UIWindowPanel>();
    panel->setActive(false);  // shown by a push
    return panel;
}

std::unique_ptr<engine::Object> tips() {
    auto root = engine::Object::create("Tips");
    rect(*root, {0.f, 0.f}, {600.f, 80.f});
    root->addComponent<engine::Image>().setSprite("TipsBackground");
    root->addComponent<Tips>();
    text(*root, "Text_Content", "", {0.f, 0.f});
    return root;
}

std::unique_ptr<engine::Object> titledWindow(UIType type, const std::string& title) {
    const std::string name = uiTypeName(type);
    auto root = engine::Object::create(name);
    stretch(*root);
    // TitledWindow::onCreate looks up the close button by a name made from typeName, so typeName
    // must be set and the button made before that method runs.
    root->addComponent<TitledWindow>().typeName = name;
    text(*root, name + "Title", title, {0.f, 300.f}, 40);
    // Starts empty; TitledWindow::note fills it with the latest stack notification.
    text(*root, TitledWindow::stateName(name), "", {0.f, 240.f}, 20);
    button(*root, TitledWindow::closeName(name), "Close", {580.f, 300.f}, {120.f, 70.f});
    root->setActive(false);  // wakes with its push
    return root;
}

// The loading window: the progress bar with its marker and marks, and the promoted-game panel.
std::unique_ptr<engine::Object> loadingWindow() {
    auto root = engine::Object::create("Loading");
    stretch(*root);
    root->addComponent<engine::Image>().setSprite("LoadingBackground");
    root->addComponent<LoadingGame>();
    text(*root, "Text_Loading", "Loading", {0.f, 200.f}, 40);

    engine::Object& bar = root->createChild("LoadingBar");
    // With the pivot at the left end and x at -333, the 666 wide bar runs from -333 to 333,
    // centred in the window.
    rect(bar, {-kBarLength / 2.f, -300.f}, {kBarLength, 40.f}).setPivot({0.f, 0.5f});
    engine::Image& fill = image(bar, "Image_Fill", "LoadingBarFill", {0.f, 0.f}, {kBarLength, 24.f});
    fill.setType(engine::ImageType::Filled);
    fill.setFillAmount(0.f);
    image(bar, "Image_SliderContent", "LoadingBullet", {0.f, 0.f}, {kBarLength, 24.f});
    // The checkpoints take their places from LoadingGame's own constants, so the drawn marks
    // follow if those values change.
    for (auto [name, at] : std::vector<std::pair<const char*, float>>{
             {"Image_Start", 0.f}, {"Image_CheckpointA", LoadingGame::kCheckpointA}, {"Image_CheckpointB", LoadingGame::kCheckpointB}})
        image(bar, name, "LoadingMark", {at, 0.f}, {16.f, 16.f}).setColor(kMarkGrey);

    engine::Object& app = root->createChild("AppPlane");
    rect(app, {0.f, 0.f}, {500.f, 300.f});
    engine::Object& icon = app.createChild("RawImage_Recommented");
    rect(icon, {0.f, 30.f}, {200.f, 200.f});
    icon.addComponent<engine::RawImage>();
    makeLoadingIconOpenPage(icon);
    button(app, "Button_Open", "Open", {0.f, -110.f});
    // Hidden separately from the window: waking the window does not show this panel, which needs a
    // setActive(true) of its own.
    app.setActive(false);
    root->setActive(false);  // wakes with its push: muting the music and asking for the banner
    return root;
}

}  // namespace

void registerWindowTemplates() {
    engine::Resources::registerTemplate("UIInterface/Common/UIWindowPanel", windowPanel);
    engine::Resources::registerTemplate("UIInterface/Common/Tips", tips);
    engine::Resources::registerTemplate("UIInterface/Loading", loadingWindow);
    registerGarageWindow();
    registerSettingWindow();
    registerLeaderBoardWindow();
    registerSelfProfileWindow();
    // The window types that use the plain titled window, with the title each one shows.
    const std::vector<std::pair<UIType, std::string>> titled = {
        {UIType::StartGame, "Lobby"},
        {UIType::GameMenu, "Menu"},
    };
    // The builder captures type and title by value because the list is gone once this function
    // returns.
    for (const auto& [type, title] : titled)
        engine::Resources::registerTemplate("UIInterface/" + uiTypeName(type),
                                            [type, title] { return titledWindow(type, title); });
}

}  // namespace scenes
