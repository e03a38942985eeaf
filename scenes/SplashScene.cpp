/*
 * Builds the splash scene as two trees: a canvas with the background and the loading bar, and a
 * separate object whose Splash component is handed the parts of that bar. The wiring is done while
 * both trees are still local, so Splash enters the scene with its references set. The bar starts
 * empty and nothing here moves it. The promotion objects are spawned last.
 */
#include "scenes/SplashScene.h"

#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/startup/Splash.h"
#include "scenes/promotion/PromotionScenes.h"

namespace scenes {
namespace {
// The bar's length: the distance the marker travels.
constexpr float kBarLength = 666.f;
const engine::Color kMarkGrey{0.6f, 0.6f, 0.6f, 1.f};

engine::RectTransform& rect(engine::Object& o, glm::vec2 position, glm::vec2 size) {
    auto& r = o.addComponent<engine::RectTransform>();
    r.setSizeDelta(size);
    r.setAnchoredPosition(position);
    return r;
}

// Returns the Image rather than its object, since the callers go on to set its fill or colour and
// hand it to Splash.
engine::Image& image(engine::Object& parent, const char* name, const char* sprite, glm::vec2 position, glm::vec2 size) {
    engine::Object& o = parent.createChild(name);
    rect(o, position, size);
    auto& img = o.addComponent<engine::Image>();
    img.setSprite(sprite);
    return img;
}

void buildSplash() {
    auto canvasObject = engine::Object::create("SplashCanvas");
    canvasObject->addComponent<engine::RectTransform>();
    canvasObject->addComponent<engine::Canvas>();
    image(*canvasObject, "Background", "SplashBackground", {0.f, 0.f}, {1334.f, 750.f});

    // The layout area spans the screen; its size is what the root records as the screen size.
    engine::Object& gridObject = canvasObject->createChild("bottomGrid");
    auto& grid = gridObject.addComponent<engine::RectTransform>();
    grid.setAnchors({0.f, 0.f}, {1.f, 1.f});
    grid.setSizeDelta({0.f, 0.f});

    // The bar lies along the bottom; positions are from its left end.
    engine::Object& bar = gridObject.createChild("LoadingBar");
    // The width is 666 plus 48, so 714: a margin of 24 at each end, which is why the parts below
    // start at x = 24.
    auto& barRect = rect(bar, {0.f, -300.f}, {kBarLength + 48.f, 40.f});
    barRect.setPivot({0.f, 0.5f});
    engine::Image& fill = image(bar, "Fill", "LoadingBarFill", {24.f, 0.f}, {kBarLength, 24.f});
    fill.setType(engine::ImageType::Filled);
    fill.setFillMethod(engine::FillMethod::Horizontal);
    fill.setFillAmount(0.f);
    engine::Image& marker = image(bar, "SliderContent", "LoadingBullet", {24.f, 0.f}, {kBarLength, 24.f});
    engine::Image& start = image(bar, "Start", "LoadingMark", {24.f, 0.f}, {16.f, 16.f});
    // The marks stand 256 and 512 along the 666 of travel, about 38% and 77% of it; with the
    // margin of 24 that gives x = 280 and 536.
    engine::Image& a = image(bar, "CheckpointA", "LoadingMark", {24.f + 256.f, 0.f}, {16.f, 16.f});
    engine::Image& b = image(bar, "CheckpointB", "LoadingMark", {24.f + 512.f, 0.f}, {16.f, 16.f});
    for (engine::Image* mark : {&start, &a, &b}) mark->setColor(kMarkGrey);

    auto splashObject = engine::Object::create("Splash");
    auto& splash = splashObject->addComponent<Splash>();
    splash.bottomGrid = grid;
    splash._image_Fill = fill;
    splash._image_SliderContent = marker;
    splash._start = start;
    splash._checkpointA = a;
    splash._checkpointB = b;

    // Ownership moves to the scene here; canvasObject and splashObject are empty afterwards.
    engine::spawn(std::move(canvasObject));
    engine::spawn(std::move(splashObject));
    spawnPromotionServices();
}
}  // namespace

void registerSplashScene() { engine::SceneManager::registerScene(kSplashScene, buildSplash); }

}  // namespace scenes
