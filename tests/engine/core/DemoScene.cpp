/*
 * Registers a scene with a single object that adds one to a stored count when it starts and quits
 * the app on Back. Registering just hands over the builder; the object is made when the scene is
 * loaded.
 */
#include "tests/engine/core/DemoScene.h"

#include "engine/core/Input.h"
#include "engine/store/KeyValueStore.h"
#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace enginetest {
namespace {
// Counts its boots and quits on Back.
class DemoClock : public engine::Component {
    void onStart() override {
        engine::KeyValueStore& store = engine::App::current().store();
        // Each load builds a new component that starts once, so loading the scene again within a
        // run counts as well.
        store.setInt("DemoBoots", store.getInt("DemoBoots") + 1);
    }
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

}  // namespace enginetest
