/*
 * Counts the hits on a rival and turns enough of them into a knock-out, its rewards and a later
 * return to the race. Hits arrive from the trigger or from a direct call to opponentAttacked, and
 * countonce shuts out further ones until the stagger ends. A knock-out queues attacked, which
 * parks the rival far behind the player and queues reset, which brings it close again. The crash
 * flag lives on the kick component and the riding flags on the driver; either component may be
 * absent.
 */
#include "combat/rivals/newLevelCrashed.h"

#include "combat/rivals/RivalHits.h"
#include "combat/rivals/RivalRiding.h"
#include "combat/rivals/knockOutControl.h"
#include "combat/rivals/newLevelHarley.h"
#include "combat/weapons/weaponAI.h"
#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/media/Animation.h"
#include "engine/media/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "framework/save/MoneyMath.h"
#include "ride/bike/heavyBikeTurnControls.h"
#include "ride/bike/heavyBikeTurns.h"
#include "ride/bike/tiltControl.h"
#include "ride/killrace/TimeRaceInGameController.h"
#include "ride/level/RideKeys.h"
#include "ride/level/endlessmodeGraphics.h"

using namespace rivalhits;
using rivalriding::contains;
using rivalriding::rootOf;

namespace {
// Summed in long long, so a wallet near the int limit can't overflow before it is clamped.
void addMoney(int& wallet, int amount) { wallet = money_math::clamped(static_cast<long long>(wallet) + amount); }

// The first rival comes back on the left edge, the second on the right.
constexpr float kParkX[] = {1.f, 4.7f};
constexpr float kParkBehind = 200.f;
constexpr float kReturnX = 1.f;
constexpr float kReturnBehind = 5.f;
}  // namespace

void newLevelCrashed::onCreate() {
    // stagger and the steps below queue these by name, so the strings must stay the same.
    method("unstableBike", &newLevelCrashed::unstableBike);
    method("attacked", &newLevelCrashed::attacked);
    method("reset", &newLevelCrashed::reset);
    count = 0;
    countonce = playOnce = true;
    showHealth(new13);
    findPlayer();
}

void newLevelCrashed::onStart() {
    // Covers a rival created before the player's bike was there to be found.
    if (!Player) findPlayer();
}

void newLevelCrashed::findPlayer() { findPlayerRider(Player); }

knockOutControl* newLevelCrashed::kick() const { return itself ? itself->getComponent<knockOutControl>() : nullptr; }
newLevelHarley* newLevelCrashed::driver() const { return getComponent<newLevelHarley>(); }

bool newLevelCrashed::IsCrashed() const {
    const knockOutControl* k = kick();
    return k && k->crashed;
}

void newLevelCrashed::showHealth(const engine::Texture& look) const { showLook(healthBar, look); }

// Without a player the rival's own z stands in, so parking puts it 200 behind where it was.
float newLevelCrashed::playerZ() const { return Player ? Player->transform().position().z : transform().position().z; }

void newLevelCrashed::playOnPlayer(const engine::AudioClip& clip) const { playOn(Player, clip); }

// A weapon whose "PlayerAttack" collider is on a bike without a combat controller is not attacking;
// the rider's own punch or kick still counts.
void newLevelCrashed::onTriggerEnter(engine::Collider& other) {
    if (other.object().tag() != "PlayerAttack") return;
    const weaponAI* combat = rootOf(other.object()).getComponent<weaponAI>();
    const heavyBikeTurns* bike = heavyBikeTurns::Instance.get();
    const bool riderAttacking = bike && bike->heavyBikeScript && bike->heavyBikeScript->isAttacking;
    // With -1 for both numbers, an axe or bat earns no bonus and scores the stagger's single
    // point; a shotgun still adds 1.
    if ((combat && combat->isAttacking) || riderAttacking) opponentAttacked(other.object().name(), -1, false, -1);
}

// Points on top of the one stagger gives: bat number 5 makes 3 in all, number 1 makes 2. The axe
// or bat sound plays here even when the bonus is 0.
int newLevelCrashed::bonus(const std::string& weaponName, int currBat, int currPistol) const {
    if (contains(weaponName, "axe") || contains(weaponName, "bat") || contains(weaponName, "Bat")) {
        playOnPlayer(contains(weaponName, "axe") ? AxeHit : batHit);
        switch (currBat) {
            case 1: case 2: case 4: case 6: return 1;
            case 5: case 7: case 8: return 2;
            default: return 0;
        }
    }
    if (contains(weaponName, "pistol")) return 0;
    if (contains(weaponName, "shotgun")) return currPistol == 7 ? 2 : 1;
    if (contains(weaponName, "riffle") || contains(weaponName, "missile")) return 2;
    return 0;
}

bool newLevelCrashed::opponentAttacked(const std::string& weaponName, int currBat, bool doubleDamageReward,
                                       int currPistol) {
    knockOutControl* k = kick();
    // While the rival is down or still staggering the hit scores nothing, though the bar is still
    // refreshed below.
    if (!(k && k->crashed) && countonce) {
        stagger(*this, k);
        count += bonus(weaponName, currBat, currPistol);
        countonce = false;
    }
    showPoints(*this);
    if (count < kKnockOutPoints) return false;
    // Read before fall clears it, so true goes back only for the blow that caused the knock-out,
    // and the reward is paid once.
    const bool knockedOutNow = playOnce;
    if (knockedOutNow) knockOut(weaponName, doubleDamageReward);
    fall(*this);
    return knockedOutNow;
}

void newLevelCrashed::knockOut(const std::string& weaponName, bool doubleDamageReward) {
    --tiltControl::totalOppo;
    ++endlessmodeGraphics::crashedOpponent;
    engine::KeyValueStore& store = engine::App::current().store();
    store.setInt("Killed_Opponent", money_math::clamped(static_cast<long long>(store.getInt("Killed_Opponent", 0)) + 1));
    if (TimeRaceInGameController* race = TimeRaceInGameController::Instance.get(); race && race->IsInTimeRace())
        race->IncreaseKill();
    const int reward = doubleDamageReward ? 100 : 50;
    addMoney(heavyBikeTurnControls::score, reward);
    addMoney(heavyBikeTurns::opponentCrashedCash, reward);
    addMoney(heavyBikeTurns::score, reward);

    // The rival lies where it fell for three seconds; attacked then clears the crash flags set
    // below.
    invoke("attacked", 3.f);
    if (knockOutControl* k = kick()) k->crashed = true;
    newLevelHarley* d = driver();
    if (d) d->itselfCrashed = true;
    engine::Transform& t = transform();
    // These are exact matches, unlike the partial ones in bonus, so a longer name containing
    // "pistol" scores but moves nothing.
    if (weaponName == "pistol") {
        const glm::vec3 at = t.position();
        // Pulls a rival in from the road's edges: 0.8 becomes 1.2 and 4.7 becomes 4.5, while 3
        // stays. The driver is told the new x only when it changed.
        const float x = at.x <= 1.f ? 1.2f : at.x >= 4.6f ? 4.5f : at.x;
        if (x != at.x) {
            t.setPosition({x, at.y, at.z});
            if (d) {
                d->attackedThroughGun = true;
                d->extendedxPosition = x;
            }
        }
    } else if (weaponName == "missile" && explosionPrefab) {
        engine::Object& blast = engine::instantiate(*explosionPrefab, t.position(), explosionPrefab->transform().rotation());
        // Switched on explicitly, which matters if the prefab is kept inactive.
        blast.setActive(true);
    }
}

void newLevelCrashed::unstableBike() { steady(*this, kick()); }

// Opens the rival to hits again and parks it: with the player at z 500 and OppobikeNo 1, it goes
// to x 4.7, z 300. FollowPlayer stays off until reset, so it doesn't race from there.
void newLevelCrashed::attacked() {
    newLevelHarley* d = driver();
    if (d) d->attackedThroughGun = false;
    countonce = true;
    count = 0;
    if (knockOutControl* k = kick()) k->crashed = false;
    playOnce = true;
    if (engine::Animation* clips = clipsOf(itself)) clips->play(race);
    const int level = ridekeys::realLevel();
    // Levels 5 and 6 bring the rival back after half a second instead of three.
    invoke("reset", level == 5 || level == 6 ? 0.5f : 3.f);
    if (d) d->FollowPlayer = false;
    engine::Transform& t = transform();
    t.setPosition({kParkX[OppobikeNo == 1 ? 1 : 0], t.position().y, playerZ() - kParkBehind});
    if (d) {
        d->itselfCrashed = false;
        d->isCrashed = true;
    }
    showHealth(new13);
}

// The player's z is read anew, since the player has ridden on since the parking: at 560 the rival
// reappears at 555.
void newLevelCrashed::reset() {
    if (newLevelHarley* d = driver()) d->FollowPlayer = true;
    engine::Transform& t = transform();
    t.setPosition({kReturnX, t.position().y, playerZ() - kReturnBehind});
}
