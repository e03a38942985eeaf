/*
 * Shows whether the chosen level is open and starts it. Locked builds the unlock key from
 * levelNumber and picks the sprite; PlayClicked tests the key Locked last built, stores the level
 * number under "levels" and calls LoadLevel. LoadLevel keeps the scene name in levelNam, where
 * startLvl finds it once the delay is over.
 */
#include "frontend/tracks/missionmap/MissionSelection_CS.h"

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/startup/bikeSelection.h"
#include "frontend/tracks/missionmap/LevelPlanesFuncs.h"
#include "frontend/tracks/missionmap/MapNames.h"
#include "frontend/widgets/SaveStore.h"

namespace {
constexpr float kStartDelay = 3.f;
}

void MissionSelection_CS::onCreate() { method("startLvl", &MissionSelection_CS::startLvl); }

void MissionSelection_CS::onStart() {
    if (percentBG) xPosition = percentBG->transform().localPosition().x;
}

void MissionSelection_CS::Locked() {
    // For levelNumber "12" the key is "level12Unlocked". Only the stored string "true" counts as
    // open, so a missing key reads as locked.
    levelStatus = "level" + levelNumber + "Unlocked";
    if (!playBtnColor) return;
    if (engine::App::current().store().getString(levelStatus, "") == "true") {
        playBtnColor->setSprite(playUnlock);
        playBtnColor->setColor(engine::colors::white);
    } else {
        playBtnColor->setSprite(playLocked);
    }
}

void MissionSelection_CS::PlayClicked() {
    engine::KeyValueStore& store = engine::App::current().store();
    if (store.getString(levelStatus, "") != "true") return;
    LevelPlanesFuncs::clickeallowed = false;
    // From here on LevelPlanesFuncs ignores presses and releases and stops its camera glide.
    LevelPlanesFuncs::isPlayClicked = true;
    const std::optional<int> level = missionmap::levelNumberOf(levelNumber);
    if (!level) {
        engine::Log::error("mission plane \"" + levelNumber + "\" is not a level number");
        return;
    }
    store.setInt("levels", *level);
    SaveStore();
    if (LoadingTexture) LoadingTexture->setActive(true);
    // The button goes dead for the length of kStartDelay, so a second press cannot queue another
    // load.
    if (auto* button = object().getComponent<engine::Button>()) button->setEnabled(false);
    if (auto* image = object().getComponent<engine::Image>()) image->setEnabled(false);
    LoadLevel(LevelSelected);
    if (bikeSelection::backFromLevel) bikeSelection::backFromLevel = false;
}

void MissionSelection_CS::LoadLevel(const std::string& sceneName) {
    levelNam = sceneName;
    invoke("startLvl", kStartDelay);
}

void MissionSelection_CS::startLvl() { engine::SceneManager::loadScene(levelNam); }
