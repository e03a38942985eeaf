/*
 * Turns hits on a rival into a knock-out and times its return. opponentAttacked staggers the
 * rival, shows its points and, once count reaches the limit, raises the crashed flags on both the
 * kick component and the driver. The rest follows through delayed calls by name: attacked clears
 * the state and parks the rival with following off, then reset brings it back with following on.
 */
#include "combat/rivals/older/level1Crashed.h"

#include "combat/rivals/RivalHits.h"
#include "combat/rivals/knockOutControl.h"
#include "combat/rivals/older/level1Harley.h"
#include "engine/core/Object.h"
#include "engine/media/Animation.h"
#include "engine/media/AudioSource.h"
#include "engine/render/Renderer.h"
#include "ride/bike/heavyBikeTurns.h"
#include "ride/bike/tiltControl.h"
#include "ride/level/RideKeys.h"
#include "ride/level/endlessmodeGraphics.h"

using namespace rivalhits;

namespace {
// Where each rival is parked after a knock-out and where it comes back, off the band's edges.
constexpr float kParkX[] = {-5.f, 9.f};
constexpr float kReturnX[] = {-5.f, 9.4f};
constexpr float kParkBehind = 200.f;
constexpr float kReturnBehind = 10.f;
}  // namespace

void level1Crashed::onCreate() {
    method("unstableBike", &level1Crashed::unstableBike);
    method("attacked", &level1Crashed::attacked);
    method("reset", &level1Crashed::reset);
    method("shadowsOn", &level1Crashed::shadowsOn);
    method("shadowsOff", &level1Crashed::shadowsOff);
    count = 0;
    countonce = playOnce = true;
    showHealth(new13);
    findPlayer();
}

void level1Crashed::onStart() {
    // A second try, for a player that was not found at creation.
    if (!Player) findPlayer();
}

void level1Crashed::findPlayer() { findPlayerRider(Player); }

knockOutControl* level1Crashed::kick() const { return itself ? itself->getComponent<knockOutControl>() : nullptr; }
level1Harley* level1Crashed::driver() const { return getComponent<level1Harley>(); }

bool level1Crashed::IsCrashed() const {
    const knockOutControl* k = kick();
    return k && k->crashed;
}

void level1Crashed::showHealth(const engine::Texture& look) const { showLook(healthBar, look); }

// Without a player the rival's own z stands in, so parking moves it 200 back from where it is.
float level1Crashed::playerZ() const { return Player ? Player->transform().position().z : transform().position().z; }

void level1Crashed::playOnPlayer(const engine::AudioClip& clip) const { playOn(Player, clip); }

bool level1Crashed::opponentAttacked() {
    knockOutControl* k = kick();
    // A rival that is already down is not staggered again, and countonce closes after one stagger;
    // attacked opens it again.
    if (!(k && k->crashed) && countonce) {
        stagger(*this, k);
        countonce = false;
    }
    showPoints(*this);
    if (count < kKnockOutPoints) return false;
    // Read before fall is handed this object, because the same value is returned at the end. While
    // playOnce is false, a further hit neither changes the totals nor schedules the calls again.
    const bool knockedOutNow = playOnce;
    if (knockedOutNow) {
        --tiltControl::totalOppo;
        ++endlessmodeGraphics::crashedOpponent;
        // The delays count from the knock-out: the shadow at 1 second, parking at 3 and, since
        // attacked adds 5 more, the return at 8.
        invoke("shadowsOn", 1.f);
        invoke("shadowsOff", 4.2f);
        invoke("attacked", 3.f);
        if (k) k->crashed = true;
        if (level1Harley* d = driver()) d->itselfCrashed = true;
    }
    fall(*this);
    return knockedOutNow;
}

void level1Crashed::shadowsOn() {
    if (shadow) shadow->setActive(true);
}

void level1Crashed::shadowsOff() {
    if (shadow) shadow->setActive(false);
}

void level1Crashed::unstableBike() { steady(*this, kick()); }

void level1Crashed::attacked() {
    countonce = true;
    count = 0;
    if (knockOutControl* k = kick()) k->crashed = false;
    playOnce = true;
    if (engine::Animation* clips = clipsOf(itself)) clips->play(race);
    shadowsOff();
    invoke("reset", 5.f);
    level1Harley* d = driver();
    if (d) d->FollowPlayer = false;
    engine::Transform& t = transform();
    // Any OppobikeNo other than 1 takes the first entry.
    t.setPosition({kParkX[OppobikeNo == 1 ? 1 : 0], t.position().y, playerZ() - kParkBehind});
    if (d) {
        d->itselfCrashed = false;
        // The driver's next onFrame consumes this and sets x to its own extendedxPosition, so the
        // parking x holds only until then.
        d->isCrashed = true;
    }
    showHealth(new13);
}

void level1Crashed::reset() {
    if (level1Harley* d = driver()) d->FollowPlayer = true;
    engine::Transform& t = transform();
    // With the player at z 500 the rival reappears at 490, keeping its height.
    t.setPosition({kReturnX[OppobikeNo == 1 ? 1 : 0], t.position().y, playerZ() - kReturnBehind});
}
