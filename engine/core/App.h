#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/store/KeyValueStore.h"
#include "engine/core/Ref.h"
#include "engine/core/System.h"

namespace engine {

struct AppOptions {
    std::uint32_t seed = 1;
    std::unique_ptr<KeyValueStore> store;         // in memory when empty
    std::filesystem::path dataFolder;             // the persistent data folder
    std::filesystem::path assetsFolder;           // text assets; empty keeps the current root
};

class World;

// One run of the game: the world of objects, the clocks, the store and the engine systems.
// Only one App exists at a time; a fresh App starts every registered static anew.
class App {
public:
    explicit App(AppOptions options = {});
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    static App& current();
    static bool exists();

    // Builds scene `name` now, outside any frame (the first scene at boot).
    void loadSceneNow(const std::string& name);

    // One frame of `realSeconds` real time (scaled by the time scale for game time).
    void frame(float realSeconds = 1.f / 60.f);
    void runFrames(int count, float realSeconds = 1.f / 60.f);
    // Frames of 1/60 s until `gameSeconds` of scaled time have passed (or a frame limit is hit).
    void runGameSeconds(float gameSeconds);
    void runRealSeconds(float realSeconds);

    KeyValueStore& store() { return *store_; }
    const std::filesystem::path& dataFolder() const { return dataFolder_; }

    // The system of type T, made on first use.
    template <class T>
    T& system() {
        auto it = systemIndex_.find(typeid(T));
        if (it != systemIndex_.end()) return static_cast<T&>(*systems_[it->second]);
        systems_.push_back(std::make_unique<T>());
        systemIndex_.emplace(typeid(T), systems_.size() - 1);
        return static_cast<T&>(*systems_.back());
    }
    const std::vector<std::unique_ptr<System>>& systems() const { return systems_; }

    // The application going to the background and back: every component hears it; the store saves.
    void pause(bool paused);
    // Quits at the end of this frame: every component hears it and the store saves.
    void quit();
    bool hasQuit() const { return quit_; }

    // Lines describing what the screen shows now: the scene, each system's lines, then the lines
    // of the describers added (in the order added; one whose owner is gone is dropped).
    void describe(std::ostream& out) const;
    void addDescriber(const Tracked& owner, std::function<void(std::ostream&)> describer);
    // A finger tap aimed at the active object named `name`. It is not taken when nothing there takes
    // taps, nor when something else covers the spot (which is then named and left untouched).
    TapResult tap(const std::string& name);
    // A finger tap at a point of the screen, in pixels from the lower-left corner; true when taken.
    bool tapAt(float x, float y);
    std::optional<std::string> textOf(const Object& object) const;

    World& world() { return *world_; }

private:
    std::unique_ptr<KeyValueStore> store_;
    std::filesystem::path dataFolder_;
    std::vector<std::unique_ptr<System>> systems_;
    std::unordered_map<std::type_index, std::size_t> systemIndex_;
    std::unique_ptr<World> world_;
    struct Describer {
        std::weak_ptr<char> owner;
        std::function<void(std::ostream&)> describe;
    };
    mutable std::vector<Describer> describers_;
    bool quitRequested_ = false;
    bool quit_ = false;
};

}  // namespace engine
