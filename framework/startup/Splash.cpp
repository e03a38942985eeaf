/*
 * Loads the lobby in the background behind a progress bar and holds it back until both the load
 * and a minimum showing time are done. Creation makes the root when none exists; the root's start
 * later calls LoadScene, which starts the routine and copies the grid's size to the root. The
 * routine moves the bar through showPosition and lets the new scene activate only once the bar is
 * full.
 */
#include "framework/startup/Splash.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/startup/LoadingOnces.h"

namespace {
constexpr const char* kRootResource = "LoadingOnce/LoadingOnce";
constexpr const char* kLobbyScene = "Start";
// How far right of the bar's start the marker sits, and where the marks turn green.
constexpr float kMarkerOffset = 24.f;
constexpr float kCheckpointA = 256.f;
constexpr float kCheckpointB = 512.f;
const engine::Color kPassed{0.f, 1.f, 0.f, 1.f};

engine::RectTransform* rectOf(engine::Component* c) { return c ? c->getComponent<engine::RectTransform>() : nullptr; }
}  // namespace

void Splash::onCreate() {
    engine::Time::setTimeScale(1.f);
    // The root survives scene loads, so a later visit to this scene finds it and makes no second
    // one.
    if (!LoadingOnces::Instance) {
        if (const engine::Object* root = engine::Resources::load(kRootResource))
            engine::instantiate(*root).setName("LoadingOnces");
    }
    // Must be set before the root's onStart runs: the root skips the lobby load when it finds no
    // splash.
    instance = this;
}

void Splash::onDestroy() { engine::clearIfSelf(instance, this); }

void Splash::LoadScene() {
    startRoutine(loadLobby(kLobbyScene), "LoadScene");
    if (LoadingOnces::Instance && bottomGrid) {
        LoadingOnces::Instance->screenWidth = bottomGrid->width();
        LoadingOnces::Instance->screenHeight = bottomGrid->height();
    }
}

engine::Routine Splash::loadLobby(std::string sceneName) {
    time = engine::Time::time();
    async = engine::SceneManager::loadSceneAsync(sceneName);
    // Read before the first showPosition call, which moves the marker. Without a marker the
    // default width still decides when the checkpoints turn green.
    if (engine::RectTransform* marker = rectOf(_image_SliderContent.get())) {
        _bulletPositionY = marker->anchoredPosition().y;
        _bulletWidth = marker->width();
    }
    showPosition(0.f);
    // Set before the routine first suspends, so that a quick load cannot switch scenes while the
    // bar is still filling.
    async->allowSceneActivation = false;

    const auto elapsed = [this] { return engine::Time::time() - time; };
    // Progress of 0.9 counts as loaded while activation is held. A load that finishes after 1 s
    // still waits for the full showing time.
    while (async->progress() < 0.9f || elapsed() < _bannarShowTime) {
        // Multiplying the two lets either one hold the bar back: progress 0.9 at 2.5 s of 5 s
        // shows 0.45.
        showPosition(async->progress() * std::clamp(elapsed() / _bannarShowTime, 0.f, 1.f));
        co_await nextFrame();
    }
    // The bar is drawn full before the lobby takes over.
    showPosition(1.f);
    co_await wait(0.1f);
    async->allowSceneActivation = true;
}

void Splash::showPosition(float p) {
    if (_image_Fill) _image_Fill->setFillAmount(p);
    if (engine::RectTransform* marker = rectOf(_image_SliderContent.get()))
        marker->setAnchoredPosition({_bulletWidth * p + kMarkerOffset, _bulletPositionY});
    const float travelled = _bulletWidth * p;
    if (travelled > 0.f && _start) _start->setColor(kPassed);
    // With a width of 666 this mark turns green just past p = 0.38 and the next just past 0.77.
    // Marks are never turned back.
    if (travelled > kCheckpointA && _checkpointA) _checkpointA->setColor(kPassed);
    if (travelled > kCheckpointB && _checkpointB) _checkpointB->setColor(kPassed);
}
