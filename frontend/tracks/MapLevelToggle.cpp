/*
 * Shows one level of the selected track in a cell and turns a tap on it into a level choice.
 * SetMapNowLevel reads the selected track, the unlock flags and the stored level from the shared
 * store, so it has to run again after any of them changes. In the other direction a toggle change
 * goes to levelScript, which stores the choice and refreshes its cells.
 */
#include "frontend/tracks/MapLevelToggle.h"

#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/widgets/EventTriggerListener.h"
#include "frontend/tracks/TracksManager.h"
#include "frontend/tracks/levelScript.h"

void MapLevelToggle::onCreate() {
    _mapToggle = object().getComponent<engine::Toggle>();
    _toggleBg = object().getComponent<engine::Image>();
    // Looks at direct children only. Each star image is collected, while a second text of the same
    // name would replace the first.
    for (const auto& child : object().children()) {
        if (child->name() == kLevelText) _mapLevel = child->getComponent<engine::Text>();
        if (child->name() == kStar)
            if (auto* star = child->getComponent<engine::Image>()) _starImageList.emplace_back(star);
    }
    EventTriggerListener::OnToggleValueChangedListener(_mapToggle.get(), [this](bool on) { OnToggleValueChanged(on); });
}

void MapLevelToggle::SetMapNowLevel() {
    // The cell's place counts from 1, hence the minus one: place 3 of a track starting at level 17
    // shows level 19.
    const int level = TracksManager::GetCurrTrackStartLevel() + _mapLevelIndex - 1;
    if (_mapLevel) _mapLevel->setText(std::to_string(level));
    const bool unlocked = TracksManager::IsLevelUnlocked(level);
    if (_mapToggle) _mapToggle->setInteractable(unlocked);
    if (_toggleBg) _toggleBg->setColor(unlocked ? engine::colors::white : _lockBgColor);
    for (const engine::Ref<engine::Image>& star : _starImageList)
        if (star) star->setColor(unlocked ? engine::colors::white : _lockStarColor);
    // A locked level is not switched on even when it is the stored one. A missing "levels" key
    // reads as 0, which matches no cell, as levels start at 1.
    isOn(unlocked && level == engine::App::current().store().getInt("levels", 0));
}

void MapLevelToggle::OnToggleValueChanged(bool on) {
    // The choice is stored before RefreshLevels reads it back. Switching off selects nothing but
    // still refreshes.
    if (on && levelScript::Instance) levelScript::Instance->levelSelectionByTrack(_mapLevelIndex);
    if (levelScript::Instance) levelScript::Instance->RefreshLevels();
}

void MapLevelToggle::isOn(bool on) {
    if (_mapToggle) _mapToggle->setIsOn(on);
}
