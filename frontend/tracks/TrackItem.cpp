/*
 * Handles one track button: it shows whether the track is locked or in use, and a click selects
 * the track or tries to buy it with coins. Selecting writes "SelectedTrack" and "levels" together,
 * and the track list and level cells are then redrawn from those keys.
 */
#include "frontend/tracks/TrackItem.h"

#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/widgets/EventTriggerListener.h"
#include "frontend/tracks/TracksManager.h"
#include "frontend/tracks/levelScript.h"
#include "frontend/widgets/SaveStore.h"
#include "services/offers/CoinShopEntrypoint.h"

namespace {
engine::KeyValueStore& store() { return engine::App::current().store(); }
}  // namespace

void TrackItem::onCreate() {
    EventTriggerListener::OnClickAddListener(object().getComponent<engine::Button>(), [this] { OnTrackClicked(); });
}

void TrackItem::onStart() { UpdateTrackStatus(); }

void TrackItem::UpdateTrackStatus() {
    isUnlocked = TracksManager::IsTrackUnlocked(trackName);
    inUse = store().getString("SelectedTrack", "") == trackName;
    if (locked) locked->setActive(!isUnlocked);
    if (price) price->setActive(!isUnlocked);
    if (priceText) priceText->setText(std::to_string(unlockPrice));
    if (mapSelectImg) mapSelectImg->setActive(inUse);
}

int TrackItem::GetLastUnlockedLevel() {
    // Searches from the top, so gaps do not matter: with 17, 18 and 20 unlocked the result is 20.
    for (int n = endLevel; n >= startLevel; --n)
        if (TracksManager::IsLevelUnlocked(n)) return n;
    store().setString(TracksManager::LevelUnlockedKey(startLevel), "true");
    return startLevel;
}

void TrackItem::select() {
    store().setString("SelectedTrack", trackName);
    // Finding the level may itself unlock the first one, so the save comes after it and covers all
    // these writes.
    store().setInt("levels", GetLastUnlockedLevel());
    SaveStore();
}

void TrackItem::OnTrackClicked() {
    // This is the state cached by the last UpdateTrackStatus, not a fresh read of the store.
    if (isUnlocked) {
        select();
    } else {
        if (CoinShopEntrypoint::Instance) CoinShopEntrypoint::Instance->BuyProductWithCoins(trackName, unlockPrice);
        // The store is asked again right after the call, so only a purchase that has already set
        // the track's flag goes on to select it.
        if (TracksManager::IsTrackUnlocked(trackName)) {
            isUnlocked = true;
            store().setString(TracksManager::LevelUnlockedKey(startLevel), "true");
            select();
        }
    }
    // Runs whether or not the click changed anything. Every item is updated, so the one selected
    // before loses its mark too.
    if (TracksManager::Instance) TracksManager::Instance->UpdateTracks();
    if (levelScript::Instance) levelScript::Instance->RefreshLevels();
}
