#include "scenes/StartScene.h"

#include "engine/media/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/audio/AudioManager.h"
#include "scenes/AdSources.h"
#include "scenes/Windows.h"

namespace scenes {
namespace {
std::unique_ptr<engine::Object> audioManager() {
    auto root = engine::Object::create("AudioManager");
    for (const char* name : {"AudioSource_Music", "AudioSource_Sound"}) {
        auto& source = root->createChild(name).addComponent<engine::AudioSource>();
        source.setPlayOnAwake(false);
    }
    root->addComponent<AudioManager>();
    return root;
}

// The window stack's canvases: parked windows behind, the top window in front, overlays above.
std::unique_ptr<engine::Object> canvas(const char* name, int sortingOrder) {
    auto root = engine::Object::create(name);
    root->addComponent<engine::RectTransform>();
    root->addComponent<engine::Canvas>().setSortingOrder(sortingOrder);
    return root;
}
}  // namespace

void registerStartScene() {
    engine::SceneManager::registerScene(kStartScene, [] {
        engine::spawn(adSources());
        engine::spawn(audioManager());
        engine::Object& back = engine::spawn(canvas("UIRootBack", 0));
        engine::Object& front = engine::spawn(canvas("UIRootFront", 1));
        engine::Object& help = engine::spawn(canvas("UIRootHelp", 2));
        addLobbyWindowStack(back, front, help);
    });
}

}  // namespace scenes
