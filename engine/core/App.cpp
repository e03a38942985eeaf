/*
 * Runs one game from start to quit. The constructor claims the single App slot, readies log,
 * random numbers, store and world, then resets the registered statics. frame() drives the world,
 * and the run helpers repeat it until their span is over or the app has quit. quit() just raises a
 * request, which frame() acts on once the world has done its part. Taps and text queries go
 * through the systems in order of creation, and the first real answer wins.
 */
#include "engine/core/App.h"

#include <cstdint>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Statics.h"
#include "engine/core/World.h"

namespace engine {
namespace {
App* currentApp = nullptr;

// A frame count cut to a whole number, with NaN and negatives as none and counts past any run capped,
// where a plain cast would be undefined.
std::int64_t wholeFrames(float count) {
    // Written as a negated test because NaN fails every comparison: NaN, -3 and 0.9 all give 0
    // here.
    if (!(count >= 1.f)) return 0;
    constexpr float most = 4e18f;  // far beyond any run, well inside int64
    return static_cast<std::int64_t>(count < most ? count : most);
}
}  // namespace

App::App(AppOptions options) {
    if (currentApp) throw std::logic_error("only one App may exist at a time");
    currentApp = this;
    Log::clear();
    Random::seed(options.seed);
    store_ = options.store ? std::move(options.store) : KeyValueStore::inMemory();
    dataFolder_ = std::move(options.dataFolder);
    if (!options.assetsFolder.empty()) Resources::setAssetsRoot(options.assetsFolder);
    world_ = std::make_unique<World>(*this);
    StaticReset::runAll();
}

App::~App() {
    // The world goes first, while systems_ and currentApp are still in place for whatever its
    // teardown calls. The slot is freed last, so current() keeps working through the static
    // resets.
    world_->teardown();
    world_.reset();
    systems_.clear();
    StaticReset::runAll();
    currentApp = nullptr;
}

App& App::current() {
    if (!currentApp) throw std::logic_error("no App is running");
    return *currentApp;
}

bool App::exists() { return currentApp != nullptr; }

void App::loadSceneNow(const std::string& name) { world_->switchNow(name); }

void App::frame(float realSeconds) {
    if (quit_) return;
    world_->frame(realSeconds);
    // Tested after the world's frame, so the frame that asks to quit still runs. Components hear
    // the quit before the save, so what they store then is written too. A failed save is logged
    // and does not stop the quit.
    if (quitRequested_) {
        world_->forEachComponent([](Component& c) { ComponentAccess::quit(c); });
        try {
            store_->save();
        } catch (const std::exception& e) {
            Log::error(e.what());
        }
        quit_ = true;
        return;
    }
    world_->endOfFrame();
}

void App::runFrames(int count, float realSeconds) {
    for (int i = 0; i < count && !quit_; ++i) frame(realSeconds);
}

void App::runGameSeconds(float gameSeconds) {
    // The small margin keeps rounding in the summed frame times from costing an extra frame. The
    // limit below allows 1000 times the frames needed at normal speed: 2 game seconds give 120000
    // + 2.
    const double end = world_->clock.time + gameSeconds - 1e-6;
    // A frame limit keeps a run at time scale 0 from spinning for ever.
    const std::int64_t limit = world_->clock.frameCount + wholeFrames(gameSeconds * 60.f * 1000.f) + 2;
    while (world_->clock.time < end && !quit_ && world_->clock.frameCount < limit) frame();
}

void App::runRealSeconds(float realSeconds) {
    // Adding a half rounds to the nearest frame: 0.5 s gives 30.5, cut to 30, and 0.005 s gives
    // 0.8, cut to 0.
    const std::int64_t frames = wholeFrames(realSeconds * 60.f + 0.5f);
    for (std::int64_t i = 0; i < frames && !quit_; ++i) frame();
}

void App::pause(bool paused) {
    world_->forEachComponent([paused](Component& c) { ComponentAccess::pause(c, paused); });
    // Saves on the way into the background only, after the components have had their chance to
    // store something.
    if (paused) {
        try {
            store_->save();
        } catch (const std::exception& e) {
            Log::error(e.what());
        }
    }
}

void App::quit() { quitRequested_ = true; }

void App::describe(std::ostream& out) const {
    out << "scene: " << world_->activeScene() << "\n";
    for (const auto& system : systems_) system->describe(out);
    // Drops the dead entries, then walks a copy, so a describer may add another without upsetting
    // the loop. The second expiry test catches an owner destroyed by an earlier describer in the
    // same pass.
    std::erase_if(describers_, [](const Describer& d) { return d.owner.expired(); });
    const auto describers = describers_;
    for (const auto& d : describers)
        if (!d.owner.expired()) d.describe(out);
}

void App::addDescriber(const Tracked& owner, std::function<void(std::ostream&)> describer) {
    describers_.push_back({owner.lifeToken(), std::move(describer)});
}

TapResult App::tap(const std::string& name) {
    Object* target = find(name);
    if (!target) return {};
    // Goes by index and rereads the size, since a tap may run game code that creates a system and
    // grows the vector. A covered target also ends the search.
    for (std::size_t i = 0; i < systems_.size(); ++i)
        if (TapResult result = systems_[i]->tap(*target); result.taken || !result.coveredBy.empty()) return result;
    return {};
}

bool App::tapAt(float x, float y) {
    for (std::size_t i = 0; i < systems_.size(); ++i)
        if (systems_[i]->tapAt(x, y)) return true;
    return false;
}

std::optional<std::string> App::textOf(const Object& object) const {
    for (const auto& system : systems_)
        if (auto text = system->textOf(object)) return text;
    return std::nullopt;
}

}  // namespace engine
