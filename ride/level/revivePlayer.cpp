/*
 * Takes the ride out of the "Revival" mode, either back to riding or on to the end of the game.
 * revival() spends a stored helmet and goes straight to reStartPlayer(); with none left it opens
 * the bundle panel and leaves the mode unchanged, so that reStartPlayer() or closeBundleFtn() can
 * still settle the matter. Reviving has two steps: the rivals are first parked far back, and
 * startFollow(), invoked by name after a delay, brings them to the level's distance and sets them
 * chasing.
 */
#include "ride/level/revivePlayer.h"

#include "combat/enemies/Rocketshoot.h"
#include "combat/enemies/heliMissileShoot.h"
#include "combat/rivals/newLevelHarley.h"
#include "combat/weapons/weaponAI.h"
#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/media/AudioListener.h"
#include "frontend/tracks/levelScript.h"
#include "ride/bike/heavyBikeTurnControls.h"
#include "ride/bike/heavyBikeTurns.h"
#include "ride/camera/camFollow.h"
#include "ride/level/RideKeys.h"
#include "ride/level/endlessmodeGraphics.h"
#include "ride/level/fillingSprite.h"
#include "services/offers/BundleMenuScript.h"

bool revivePlayer::stopTimer = false;

namespace {
const engine::StaticReset resetRevive{[] { revivePlayer::stopTimer = false; }};

void setShown(const engine::Ref<engine::Object>& o, bool shown) {
    if (o) o->setActive(shown);
}

bool inRevival() { return endlessmodeGraphics::gameMode == "Revival"; }
}  // namespace

void revivePlayer::onCreate() { method("startFollow", &revivePlayer::startFollow); }

void revivePlayer::onStart() {
    if (const heavyBikeTurns* bike = getComponent<heavyBikeTurns>()) player = bike->player;
    // A bundle panel closed in the last ride must not hold this ride's count.
    stopTimer = false;
}

void revivePlayer::revival() {
    // A revive switches the mode to "Idle" and a closed panel to "GameOver", so a second press
    // after either one returns here and spends no helmet.
    if (!inRevival()) return;
    engine::KeyValueStore& store = engine::App::current().store();
    const int helmets = store.getInt("helmets", 0);
    if (helmets > 0) {
        // The helmet is paid for here because reStartPlayer() takes nothing from the store: 3
        // helmets become 2.
        store.setInt("helmets", helmets - 1);
        reStartPlayer();
        return;
    }
    stopTimer = true;
    engine::AudioListener::pause = true;
    setShown(reviveCanvas, false);
    setShown(bundlePanel, true);
    if (BundleMenuScript* bundles = BundleMenuScript::Instance.get()) bundles->StartCheckItemAvail();
}

void revivePlayer::closeBundleFtn() {
    engine::AudioListener::pause = false;
    setShown(reviveCanvas, false);
    setShown(bundlePanel, false);
    endlessmodeGraphics::gameMode = "GameOver";
    if (gameOverMode) gameOverMode->gameOverFtn();
    if (BundleMenuScript* bundles = BundleMenuScript::Instance.get()) bundles->StopCheckItemAvail();
}

void revivePlayer::placeRival(const engine::Ref<engine::Object>& rival, float x, float behind, bool follow) const {
    if (!rival) return;
    engine::Transform& t = rival->transform();
    // x is an absolute road position and the height is kept; z alone is measured from the bike.
    t.setPosition({x, t.position().y, transform().position().z - behind});
    if (auto* driver = rival->getComponent<newLevelHarley>()) driver->FollowPlayer = follow;
}

void revivePlayer::reStartPlayer() {
    if (!inRevival()) return;
    engine::AudioListener::pause = false;
    const int level = ridekeys::realLevel();
    if ((level == 7 || level == 8) && jeepControls) jeepControls->revive();
    if ((level == 15 || level == 16) && heliMissileScript) heliMissileScript->revive();
    setShown(reviveCanvas, false);
    setShown(bundlePanel, false);
    // The bike moves before the rivals are placed, since placeRival() measures from its current z:
    // a bike facing along +z that fell at 500 restarts at 520, with the rivals at 320.
    transform().translate({0.f, 0.f, kAhead});
    endlessmodeGraphics::gameMode = "Idle";
    if (reviveCanvas)
        if (auto* countdown = reviveCanvas->getComponent<fillingSprite>()) countdown->revivalStart();
    engine::Time::setTimeScale(1.f);
    engine::Time::setFixedDeltaTime(0.02f);
    if (MainCamera && cameraview)
        if (auto* chase = MainCamera->getComponent<camFollow>()) chase->follow(*cameraview);
    for (const auto* rival : {&leftBike, &rightBike})
        if (*rival)
            if (auto* driver = (*rival)->getComponent<newLevelHarley>()) driver->FollowPlayer = false;
    heavyBikeTurns::isdead = false;
    if (auto* bike = getComponent<heavyBikeTurns>()) {
        bike->counter = 0;
        bike->revivalStart();
    }
    placeRival(leftBike, kLeftRivalX, kRivalsBehind, false);
    placeRival(rightBike, kRightRivalX, kRivalsBehind, false);
    invoke("startFollow", kFollowAfter);
    if (player)
        if (auto* rider = player->getComponent<heavyBikeTurnControls>()) rider->RevivalStart();
    if (weaponAIScript) weaponAIScript->revive();
    stopTimer = false;
}

// placeRival() reads the bike's position at this moment, so the gap is the level's own however far
// the bike rode in the 2.5 seconds since the revive.
void revivePlayer::startFollow() {
    const float behind = static_cast<float>(levelScript::GetLevelEnemyDistance());
    placeRival(leftBike, kLeftRivalX, behind, true);
    placeRival(rightBike, kRightRivalX, behind, true);
}
