#include "scenes/DemoScene.h"

#include "engine/Input.h"
#include "engine/KeyValueStore.h"
#include "engine/App.h"
#include "engine/Object.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"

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
