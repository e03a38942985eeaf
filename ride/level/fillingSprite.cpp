/*
 * Runs the revive offer's countdown while the game mode is "Revival" and ends the ride when it
 * runs out. Each frame turns the real time passed into a share of the countdown and adds it up,
 * unless the timer is held. At a full share it sets the mode to "GameOver", calls the level canvas
 * for the ending and hides the parent screen.
 */
#include "ride/level/fillingSprite.h"

#include <algorithm>
#include <string>

#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "ride/level/endlessmodeGraphics.h"
#include "ride/level/revivePlayer.h"
#include "services/ads/AdSourcesManager.h"

float fillingSprite::deltaTime = 0.f;
float fillingSprite::_lastframetime = 0.f;

namespace {
const engine::StaticReset resetCountdown{[] {
    fillingSprite::deltaTime = 0.f;
    fillingSprite::_lastframetime = 0.f;
}};

void setText(const engine::Ref<engine::Text>& t, const std::string& value) {
    if (t) t->setText(value);
}
}  // namespace

void fillingSprite::onStart() { _lastframetime = engine::Time::realtimeSinceStartup(); }

void fillingSprite::onEnable() {
    if (AdSourcesManager* ads = AdSourcesManager::instance.get()) ads->ShowBanner();
}

void fillingSprite::onDisable() {
    if (AdSourcesManager* ads = AdSourcesManager::instance.get()) ads->HideBanner();
}

void fillingSprite::onFrame() {
    if (endlessmodeGraphics::gameMode != "Revival") return;
    const int helmets = engine::App::current().store().getInt("helmets", 0);
    // Three helmets read "1/3"; a negative count reads "0X".
    std::string line = helmets < 0 ? "0X" : "1/";
    if (helmets >= 0) line += std::to_string(helmets);
    setText(Helmets, line);
    const float now = engine::Time::realtimeSinceStartup();
    if (reset) {
        // Drops the time since the last counted frame, so the wait between two offers is not
        // charged to the new one.
        _lastframetime = now;
        setText(countDown, "10");
        adder = 0.f;
        reset = false;
    }
    deltaTime = (now - _lastframetime) / kSeconds;
    _lastframetime = now;
    // The frame time is already stored above, so time spent on hold is not subtracted on release.
    if (revivePlayer::stopTimer) return;
    if (adder <= 1.f) {
        // Stopping at 1 keeps the figure from falling below "01". A share of 0.25 leaves 7.5
        // seconds and shows "08".
        adder = std::min(adder + deltaTime, 1.f);
        // The first second shows "10", never more, however little time has passed.
        const int k = std::min(static_cast<int>((1.f - adder) * kSeconds) + 1, static_cast<int>(kSeconds));
        std::string seconds = k <= 9 ? "0" : "";
        seconds += std::to_string(k);
        setText(countDown, seconds);
    }
    if (adder >= 1.f) {
        // Set before the ending runs; it also keeps later frames from ending the ride again.
        endlessmodeGraphics::gameMode = "GameOver";
        if (gameOverMode) gameOverMode->gameOverFtn();
        if (engine::Object* screen = object().parent()) screen->setActive(false);
    }
}
