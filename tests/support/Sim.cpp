/*
 * Drives one engine::App for a test. The constructor registers the scenes and sets the loading
 * settings before the App exists, then loads the first scene if one is named. After that the test
 * alternates input, frames and queries; time, taps and text go through app_, while tilt, keys and
 * the scene name use static engine calls not tied to this Sim.
 */
#include "support/Sim.h"

#include <sstream>

#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "scenes/LoadingOnceResource.h"
#include "scenes/SceneCatalogue.h"

namespace sim {

Sim::Sim(SimOptions options) {
    scenes::registerAll();
    // Runs booted from the splash never sign in to the games service at start (a lobby loaded
    // directly has no persistent root to forbid it), and always log.
    scenes::loadingOnceSettings().DontLogGooglePlay = true;
    scenes::loadingOnceSettings().isLogEnabled = true;
    engine::AppOptions app;
    app.seed = options.seed;
    // The store is a unique_ptr and can only be moved, so options is used up piece by piece; scene
    // is left in place because it is read below.
    app.store = std::move(options.store);
    app.dataFolder = std::move(options.dataFolder);
    app.assetsFolder = options.assetsFolder.empty() ? std::filesystem::path(BIKEGAME_SOURCE_ASSETS) : std::move(options.assetsFolder);
    app_ = std::make_unique<engine::App>(std::move(app));
    // Has to follow the creation of app_, which load() calls into.
    if (!options.scene.empty()) load(options.scene);
}

Sim::~Sim() = default;

void Sim::load(const std::string& scene) { app_->loadSceneNow(scene); }

void Sim::frames(int count, float realSeconds) { app_->runFrames(count, realSeconds); }
void Sim::seconds(float gameSeconds) { app_->runGameSeconds(gameSeconds); }
void Sim::realSeconds(float seconds) { app_->runRealSeconds(seconds); }

bool Sim::tap(const std::string& name) { return app_->tap(name).taken; }
engine::TapResult Sim::tapResult(const std::string& name) { return app_->tap(name); }
bool Sim::tapAt(float x, float y) { return app_->tapAt(x, y); }
void Sim::tilt(float x) { engine::Input::setTilt(x); }
void Sim::key(engine::Key key) { engine::Input::pressKey(key); }

std::optional<std::string> Sim::text(std::string_view objectName) {
    engine::Object* o = engine::find(objectName);
    if (!o) return std::nullopt;
    return app_->textOf(*o);
}

std::string Sim::screen() {
    std::ostringstream out;
    app_->describe(out);
    return out.str();
}

const std::string& Sim::scene() const { return engine::SceneManager::activeScene(); }

}  // namespace sim
