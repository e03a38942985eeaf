#include "scenes/DemoScene.h"

#include "engine/core/Input.h"
#include "engine/store/KeyValueStore.h"
#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace scenes {
namespace {
// Counts the seconds it has run and quits on Back, so the runner has something to drive.
class DemoClock : public engine::Component {
    void onStart() override { engine::App::current().store().setInt("DemoBoots", engine::App::current().store().getInt("DemoBoots") + 1); }
    void onFrame() override {
        if (engine::Input::getKeyDown(engine::Key::Back)) engine::App::current().quit();
    }
};
}  // namespace

void registerDemoScene() {
    engine::SceneManager::registerScene(kDemoScene, [] {
        auto root = engine::Object::create("DemoRoot");
        root->addComponent<DemoClock>();
        engine::spawn(std::move(root));
    });
}

}  // namespace scenes
