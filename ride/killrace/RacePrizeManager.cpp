/*
 * Polls the store once a second and makes the badge match it. KillRaceResult writes the prize and
 * its end time when the player takes a prize, and those two keys are the only link between the
 * classes, so nobody has to notify the badge.
 */
#include "ride/killrace/RacePrizeManager.h"

#include <string>

#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "platform/DateText.h"
#include "platform/Platform.h"
#include "ride/killrace/KillRace.h"

void RacePrizeManager::onStart() { startRoutine(tick()); }

// Real seconds: the badge follows the wall clock while a ride is paused too.
engine::Routine RacePrizeManager::tick() {
    for (;;) {
        refresh();
        co_await waitRealtime(1.f);
    }
}

void RacePrizeManager::refresh() {
    engine::KeyValueStore& store = engine::App::current().store();
    const std::string prize = store.getString(killrace::kPrizeKey, "");
    const auto showBadge = [this](bool shown) {
        if (prizeObj) prizeObj->setActive(shown);
    };
    if (prize.empty()) {
        showBadge(false);
        return;
    }
    // An end that does not read back has passed.
    const auto end = platform::parseDateTime(store.getString(killrace::kPrizeFinishKey, ""));
    const platform::TimeSpan left = end ? platform::TimeSpan::between(platform::now(), *end) : platform::TimeSpan{};
    // Exactly zero time left already counts as over. Both keys go together, so the next tick finds
    // no prize and only keeps the badge hidden.
    if (left.totalMilliseconds() <= 0) {
        showBadge(false);
        store.deleteKey(killrace::kPrizeKey);
        store.deleteKey(killrace::kPrizeFinishKey);
        return;
    }
    // The object's name is compared with the stored prize, so renaming a picture in the scene
    // stops it from appearing. The pictures are chosen before the badge is shown.
    for (const auto& picture : prizeImgs)
        if (picture) picture->setActive(picture->name() == prize);
    showBadge(true);
    if (remainTimeTxt) remainTimeTxt->setText(killrace::countdown(left));
}
