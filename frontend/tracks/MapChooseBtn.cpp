/*
 * Ties one map button to its map: on creation it shows the level stored for `_mapName`, and a
 * click hands that name to the lobby's MapChoosePlane, provided a scene of that name exists.
 */
#include "frontend/tracks/MapChooseBtn.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/save/ArchiveData.h"
#include "framework/widgets/EventTriggerListener.h"
#include "frontend/lobby/MapChoosePlane.h"

void MapChooseBtn::onCreate() {
    _mapbtn = getComponent<engine::Button>();
    // Filled once, at creation; a later change of the stored level does not reach the text through
    // this class.
    if (_mapLevel) _mapLevel->setText(std::to_string(ArchiveData::GetInstance().GetMapLevel(_mapName)));
    EventTriggerListener::OnClickAddListener(_mapbtn.get(), [this] { OnClickMapBtn(); });
}

void MapChooseBtn::OnClickMapBtn() {
    // The loading window would wait for ever on a scene that is not there.
    if (!engine::SceneManager::hasScene(_mapName)) {
        engine::Log::info("map " + _mapName + " has no scene to load");
        return;
    }
    if (MapChoosePlane::Instance) MapChoosePlane::Instance->OnClickPlayGameBtn(_mapName);
}
