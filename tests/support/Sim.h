#pragma once
// The test harness: a fresh App with an in-memory store and a fixed seed, driven frame by frame.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/App.h"
#include "engine/core/Input.h"
#include "engine/store/KeyValueStore.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace sim {

struct SimOptions {
    std::uint32_t seed = 7;
    std::unique_ptr<engine::KeyValueStore> store;  // in memory when empty
    std::string scene;                              // loaded at once when set
    std::filesystem::path dataFolder;               // none when empty
    std::filesystem::path assetsFolder;             // the source tree's assets when empty
};

class Sim {
public:
    explicit Sim(SimOptions options = {});
    ~Sim();

    engine::App& app() { return *app_; }
    void load(const std::string& scene);
    void frames(int count, float realSeconds = 1.f / 60.f);
    // Frames of 1/60 s real time until `gameSeconds` of scaled game time have passed.
    void seconds(float gameSeconds);
    void realSeconds(float seconds);
    // Runs frames until `done` holds or `maxGameSeconds` pass; returns whether it held.
    template <class F>
    bool runUntil(F&& done, float maxRealSeconds = 30.f) {
        const int limit = static_cast<int>(maxRealSeconds * 60.f);
        for (int i = 0; i < limit && !done() && !app_->hasQuit(); ++i) app_->frame();
        return done();
    }

    // A finger tap aimed at the active object of that name; false when nothing there takes taps or
    // something else covers it (see tapResult for what).
    bool tap(const std::string& name);
    engine::TapResult tapResult(const std::string& name);
    // A finger at a point of the screen, in pixels from the lower-left corner.
    bool tapAt(float x, float y);
    void tilt(float x);
    void key(engine::Key key);

    engine::KeyValueStore& store() { return app_->store(); }
    engine::Object* find(std::string_view name) { return engine::find(name); }
    std::optional<std::string> text(std::string_view objectName);
    std::string screen();
    const std::string& scene() const;
    bool logged(std::string_view fragment) const { return engine::Log::contains(fragment); }

private:
    std::unique_ptr<engine::App> app_;
};

// Spawns an object named `name` (with `tag`) carrying a new T, and returns the T.
template <class T>
T& spawnWith(const std::string& name, const std::string& tag = "Untagged") {
    auto object = engine::Object::create(name);
    object->setTag(tag);
    T& component = object->template addComponent<T>();
    engine::spawn(std::move(object));
    return component;
}

}  // namespace sim
