#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// An asynchronous scene load. Progress stops at 0.9 until activation is allowed.
class AsyncLoad {
public:
    explicit AsyncLoad(std::string scene) : scene_(std::move(scene)) {}
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation = true;
    const std::string& scene() const { return scene_; }

private:
    friend class SceneManager;
    friend class World;
    std::string scene_;
    float progress_ = 0.f;
    bool done_ = false;
};

// Scenes are builders registered by name. A load happens at the end of the frame: the outgoing
// scene's non-persistent objects are disabled and destroyed before the incoming scene is built.
class SceneManager {
public:
    using Builder = std::function<void()>;

    static void registerScene(const std::string& name, Builder builder);
    static bool hasScene(std::string_view name);
    static std::vector<std::string> registeredScenes();

    static void loadScene(std::string_view name);
    static std::shared_ptr<AsyncLoad> loadSceneAsync(std::string_view name);
    static void reloadActiveScene();
    static const std::string& activeScene();
    static Builder builderOf(std::string_view name);
    // Progress an asynchronous load gains each frame until it reaches 0.9.
    static constexpr float kLoadProgressPerFrame = 0.3f;
};

}  // namespace engine
