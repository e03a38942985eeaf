/*
 * Sets up one map node, once, on start. The object's name gives the index within the track, the
 * track's start level turns it into a global level, and the unlock key of that level decides
 * between lock and ring.
 */
#include "frontend/tracks/missionmap/preferenceAndTexture.h"

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/tracks/TracksManager.h"
#include "frontend/tracks/missionmap/MapNames.h"

void preferenceAndTexture::onStart() {
    engine::KeyValueStore& store = engine::App::current().store();
    // Each node does this before it reads its own key, so level 1 shows as open on a fresh store
    // whichever node starts first.
    if (!store.hasKey(TracksManager::LevelUnlockedKey(1))) store.setString(TracksManager::LevelUnlockedKey(1), "true");

    const std::string& name = object().name();
    // "Level12" gives "12". A name of five characters or fewer gives an empty string, which
    // levelNumberOf rejects.
    levelNumber = name.size() > 5 ? name.substr(5) : "";
    const std::optional<int> index = missionmap::levelNumberOf(levelNumber);
    if (!index) {
        engine::Log::error("level node \"" + name + "\": \"" + levelNumber + "\" is not a level number");
        return;
    }
    // The index counts from 1, hence the - 1: a start level of 17 and index 3 give 17 + 3 - 1 =
    // 19.
    levelNumberINT = TracksManager::GetCurrTrackStartLevel() + *index - 1;
    if (levelTxt) levelTxt->setText(std::to_string(levelNumberINT));

    preferenceName = TracksManager::LevelUnlockedKey(levelNumberINT);
    levelUnlocked = store.getString(preferenceName, "");
    const bool unlocked = levelUnlocked == "true";
    engine::Transform* lock = object().transform().find("Lock");
    engine::Transform* ring = object().transform().find("Ring");
    if (lock) lock->object().setActive(!unlocked);
    if (ring) ring->object().setActive(unlocked);
    if (!unlocked || !ring) return;
    if (auto* picture = ring->object().getComponent<engine::Image>())
        picture->setColor(TracksManager::IsLevelUnlocked(levelNumberINT + 1) ? green : orange);
}
