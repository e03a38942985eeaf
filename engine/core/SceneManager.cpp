/*
 * Maps scene names to builder functions and passes load requests on to the world, which carries
 * them out later. The map outlives any one world, while the active scene and pending loads belong
 * to the current one.
 */
#include "engine/core/SceneManager.h"

#include <map>

#include "engine/core/World.h"

namespace engine {
namespace {
// Built on first use, so registrations made during static initialization find it ready. The
// transparent std::less<> lets find() take a string_view.
std::map<std::string, SceneManager::Builder, std::less<>>& registry() {
    static std::map<std::string, SceneManager::Builder, std::less<>> scenes;
    return scenes;
}
}  // namespace

void SceneManager::registerScene(const std::string& name, Builder builder) { registry()[name] = std::move(builder); }
bool SceneManager::hasScene(std::string_view name) { return registry().find(name) != registry().end(); }
std::vector<std::string> SceneManager::registeredScenes() {
    std::vector<std::string> names;
    for (const auto& [name, builder] : registry()) names.push_back(name);
    return names;
}
SceneManager::Builder SceneManager::builderOf(std::string_view name) {
    auto it = registry().find(name);
    // An unknown name gives a builder that does nothing, so the result can be called untested.
    return it == registry().end() ? Builder([] {}) : it->second;
}

void SceneManager::loadScene(std::string_view name) { world().requestLoad(name); }
std::shared_ptr<AsyncLoad> SceneManager::loadSceneAsync(std::string_view name) { return world().requestLoadAsync(name); }
void SceneManager::reloadActiveScene() { world().requestLoad(world().activeScene()); }
const std::string& SceneManager::activeScene() { return world().activeScene(); }

}  // namespace engine
