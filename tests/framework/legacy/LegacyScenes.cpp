/*
 * Builds the older flow's scenes in code and registers them by name. The menus and the level share
 * one builder, which adds a row of event buttons and a controller, while the splash scene gets its
 * bar, marker and ads holder.
 */
#include "LegacyScenes.h"

#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "framework/legacy/GameLogic.h"
#include "framework/legacy/splash.h"
#include "framework/widgets/ButtonClick.h"
#include "scenes/WindowsWidgets.h"

namespace legacytest {
namespace {
int builds = 0;

void menuScene(const std::string& name) {
    auto canvas = scenes::widgets::canvas(name + "Canvas", 0);
    // Eight buttons 160 apart run from -560 to 560, which centres the row and leaves 10 between
    // buttons 150 wide.
    float x = -560.f;
    for (const EventButton& b : kEventButtons) {
        engine::Object& button = scenes::widgets::button(*canvas, b.name, b.name, {x, -300.f}, {150.f, 60.f});
        button.addComponent<ButtonClick>().EventId = b.event;
        x += 160.f;
    }
    engine::spawn(std::move(canvas));
    auto logic = engine::Object::create("Logic");
    logic->addComponent<GameLogic>();
    engine::spawn(std::move(logic));
}

void loadingScene() {
    auto canvas = scenes::widgets::canvas("SplashCanvas", 0);
    engine::Image& bar = scenes::widgets::image(*canvas, "LoadingBar", "LoadingBar", {0.f, -250.f}, {750.f, 30.f});
    bar.setType(engine::ImageType::Filled);
    bar.setFillAmount(0.f);
    // Starts at the left end of the bar: 750 wide and centred on 0, it begins at -375.
    engine::Image& marker = scenes::widgets::image(*canvas, "PercentBG", "PercentBG", {-375.f, -210.f}, {80.f, 40.f});
    engine::Object& ads = canvas->createChild("AdsManager");
    ads.setActive(false);
    auto& screen = canvas->addComponent<splash>();
    // These pointers refer to children of the same canvas and are set before it is spawned.
    screen.LoadingBar = &bar;
    screen.percentBG = &marker.object();
    screen.ads_manager = &ads;
    engine::spawn(std::move(canvas));
}
}  // namespace

void registerLegacyScenes() {
    engine::SceneManager::registerScene("Loading", loadingScene);
    for (const char* name : {"mainMenu3", "ab", "Menu"})
        engine::SceneManager::registerScene(name, [name] { menuScene(name); });
    engine::SceneManager::registerScene(kLevelScene, [] {
        // Counts when the scene is built, not when it is registered, so registering again adds
        // nothing.
        ++builds;
        menuScene(kLevelScene);
    });
}

int levelBuilds() { return builds; }

}  // namespace legacytest
