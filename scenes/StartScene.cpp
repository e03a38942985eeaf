#include "scenes/StartScene.h"

#include "engine/AudioSource.h"
#include "engine/Object.h"
#include "engine/SceneManager.h"
#include "framework/AudioManager.h"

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
}  // namespace

void registerStartScene() {
    engine::SceneManager::registerScene(kStartScene, [] { engine::spawn(audioManager()); });
}

}  // namespace scenes
