/*
 * Sets up the one root object that outlives scene changes and chooses the interface language from
 * the device's. Creation claims the static reference and marks the object to survive loads. Start
 * then loads the weapon messages, sets the frame rate and applies the language, and that last step
 * asks the splash to begin loading the lobby.
 */
#include "framework/startup/LoadingOnces.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "framework/startup/GameConfig.h"
#include "framework/audio/ResourceManager.h"
#include "framework/startup/Splash.h"
#include "platform/Platform.h"

namespace {
struct LanguageChoice {
    const char* localisation;
    GameLanguage game;
};

// The first match wins; any other system language gets English.
LanguageChoice chooseLanguage(const std::string& system) {
    // The localisation name and the enum differ here: "ChineseSimplified" from the device is
    // passed on as "Chinese".
    if (system == "Chinese" || system == "ChineseSimplified") return {"Chinese", GameLanguage::ChineseSimplified};
    if (system == "ChineseTraditional") return {"ChineseTraditional", GameLanguage::ChineseTraditional};
    if (system == "Japanese") return {"Japanese", GameLanguage::Japanese};
    if (system == "Portuguese") return {"Portuguese", GameLanguage::Portuguese};
    return {"English", GameLanguage::English};
}
}  // namespace

void LoadingOnces::onCreate() {
    if (Instance && !Instance.is(this)) {
        // The root exists once; a second copy removes itself before it does anything.
        engine::destroy(object());
        return;
    }
    currentGameLanguage = GameLanguage::English;
    Instance = this;
    engine::Log::setEnabled(isLogEnabled);
    engine::dontDestroyOnLoad(object());
}

void LoadingOnces::onStart() {
    // A duplicate that gave way in onCreate must not repeat the setup or ask for a second lobby
    // load.
    if (!Instance.is(this)) return;
    ResourceManager::GetInstance().LoadWeaponMessageThings();
    engine::Time::setTargetFrameRate(GameConfig::targetFrameRate);
    DealSystemLangugae();
}

void LoadingOnces::onDestroy() { engine::clearIfSelf(Instance, this); }

void LoadingOnces::DealSystemLangugae() {
    const LanguageChoice choice = chooseLanguage(platform::systemInfo().systemLanguage());
    platform::localization().setLanguage(choice.localisation);
    currentGameLanguage = choice.game;
    // Comes last so that the language is already set when the lobby starts to load.
    if (Splash::instance) Splash::instance->LoadScene();
}
