/*
 * Holds the level choice of the lobby's level panel and starts the chosen level. The choice lives
 * in the store under "levels" as a global number, with `levelNumber` and `realLevel` as copies for
 * this object. Cells report a place within the track, which is turned into a global number,
 * stored, and shown with its tip. RefreshLevels goes the other way, from the store to the cells
 * and the copies. LetsGo either starts play or first shows a notice for levels that pay a bonus.
 */
#include "frontend/tracks/levelScript.h"

#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/core/Statics.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/widgets/EventTriggerListener.h"
#include "frontend/lobby/MapChoosePlane.h"
#include "frontend/tracks/MapLevelToggle.h"
#include "frontend/tracks/TracksManager.h"
#include "frontend/widgets/SaveStore.h"

namespace {
const engine::StaticReset resetLevelScript{[] { levelScript::Instance.reset(); }};

engine::KeyValueStore& store() { return engine::App::current().store(); }

// 34000 as "34,000", whatever the device's language.
std::string grouped(int amount) {
    const std::string digits = std::to_string(amount);
    const std::size_t sign = amount < 0 ? 1 : 0;
    std::string text = digits.substr(0, sign);
    for (std::size_t i = sign; i < digits.size(); ++i) {
        // A comma goes before a digit when the digits left are a multiple of three: in 34000 that
        // is before the first 0. The test against `sign` prevents a leading comma, as in 340000.
        if (i > sign && (digits.size() - i) % 3 == 0) text += ',';
        text += digits[i];
    }
    return text;
}
}  // namespace

// Maps a global level to its place in the track, 1 to 16: 17 gives 1, and 32 gives 16 where a
// plain remainder would give 0.
int levelScript::GetRealLevel(int level) {
    if ((level & 15) == 0) return 16;
    return level % 16;
}

int levelScript::GetLevelEnemyDistance() {
    const int n = engine::App::current().store().getInt("levels", 0);
    // Shrinks by one for every two levels, from 100 at level 1 to 50 at level 100, and stays at 50
    // from there on.
    return n < 102 ? 100 - n / 2 : 50;
}

int levelScript::BonusOfLevel(int level) {
    switch (GetRealLevel(level)) {
        // Integer division makes the bonus grow by 1000 a track: level 16 gives 30000 and level 32
        // gives 31000.
        case 16: return level / 16 * 1000 + 29000;
        // Dividing by 15 gives the track's number as well: 15 / 15 is 1, 31 / 15 is 2, 95 / 15 is
        // 6, so level 31 pays 21000.
        case 15: return level / 15 * 1000 + 19000;
        default: return 0;
    }
}

std::string levelScript::BonusNotice(int amount) {
    std::string notice = "COMPLETE  THE  LEVEL TO WIN EXTRA ";
    notice += grouped(amount);
    notice += " COINS!";
    return notice;
}

void levelScript::onCreate() {
    Instance = this;
    if (!store().hasKey("levels")) store().setInt("levels", 1);
    if (!store().hasKey(TracksManager::LevelUnlockedKey(1))) {
        store().setString(TracksManager::LevelUnlockedKey(1), "true");
        store().setString(TracksManager::LevelUnlockedKey(2), "false");
    }
    if (weatherToggle) {
        // Set before the listener is attached, so restoring the stored state does not run
        // OnWeatherToggleChanged.
        weatherToggle->setIsOn(store().getInt("RandomWeather", 1) == 1);
        EventTriggerListener::OnToggleValueChangedListener(weatherToggle.get(),
                                                           [this](bool isOn) { OnWeatherToggleChanged(isOn); });
    }
}

void levelScript::onEnable() { RefreshLevels(); }

void levelScript::onDestroy() { engine::clearIfSelf(Instance, this); }

void levelScript::UpdateLevelItems() {
    for (const engine::Ref<MapLevelToggle>& cell : levelItems)
        if (cell) cell->SetMapNowLevel();
}

void levelScript::RefreshLevels() {
    UpdateLevelItems();
    int level = store().getInt("levels", 0);
    // A missing or zero level becomes 1, and levelSelection below writes that back to the store.
    if (level == 0) level = 1;
    levelNumber = level;
    realLevel = GetRealLevel(level);
    levelSelection(level);
}

// Stores and saves the level without asking whether it is unlocked; PlayClicked makes that check.
void levelScript::levelSelection(int level) {
    levelNumber = level;
    realLevel = GetRealLevel(level);
    store().setInt("levels", level);
    SaveStore();
    // A tip list shorter than the track shows no tip rather than failing.
    const std::size_t tip = static_cast<std::size_t>(realLevel - 1);
    std::string line = "Tip : ";
    if (realLevel >= 1 && tip < levelObjs.size()) line += levelObjs[tip];
    if (levelObjText) levelObjText->setText(line);
}

void levelScript::levelSelectionByTrack(int levelOfTrack) {
    // Both numbers count from 1, hence the minus one: place 3 in the track starting at 17 is level
    // 19.
    levelSelection(levelOfTrack + TracksManager::GetCurrTrackStartLevel() - 1);
}

void levelScript::LetsGo() {
    const int bonus = BonusOfLevel(levelNumber);
    // A bonus level stops at the notice; play does not start from this call.
    if (bonus == 0) {
        PlayClicked();
        return;
    }
    if (indicationBoxTxt) indicationBoxTxt->setText(BonusNotice(bonus));
    if (indicationBox) indicationBox->setActive(true);
}

void levelScript::PlayClicked() {
    // A locked level can be the selected one, so this keeps it from being started.
    if (!TracksManager::IsLevelUnlocked(levelNumber)) return;
    // Stored and saved before the game is started.
    store().setInt("levels", levelNumber);
    SaveStore();
    if (MapChoosePlane::Instance) MapChoosePlane::Instance->DoStartGame();
}

void levelScript::CloseIndicationBox() {
    if (indicationBox) indicationBox->setActive(false);
}

void levelScript::OnWeatherToggleChanged(bool isOn) {
    store().setInt("RandomWeather", isOn ? 1 : 0);
    SaveStore();
}
